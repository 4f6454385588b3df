#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Reads true for as long as the object that gave it out is alive.
using Lifeline = std::shared_ptr<const bool>;

/// Base of everything that handles, events and stored callbacks refer to: it lets them notice that the object is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return *m_alive; }
    Lifeline GetLifeline() const { return m_alive; }

    /// Wraps `function`, which may capture `this`, so that it does nothing once this object is gone.
    template <class Function>
    auto Guard(Function function) const {
        return [alive = GetLifeline(), function = std::move(function)]<class... Args>(Args&&... args)
            requires std::invocable<const Function&, Args...>
        {
            if (*alive) function(std::forward<Args>(args)...);
        };
    }

    /// One of this object's methods as a callback that does nothing once the object is gone.
    template <class Self, class Result, class... Args>
    auto Bind(Result (Self::*method)(Args...)) {
        return Guard(
            [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }

private:
    friend class World;

    void Expire() { *m_alive = false; }

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void FailEmptyHandle(const std::type_info& type);
}

/// A checked reference that reads as empty once its object is destroyed. Store handles; pass and return plain pointers
/// and references, which stay valid until the end of the frame. Using an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_object(object), m_alive(object ? object->GetLifeline() : nullptr) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return m_alive && *m_alive ? m_object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) detail::FailEmptyHandle(typeid(T*));
        return *object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* m_object = nullptr;
    Lifeline m_alive;
};

}  // namespace engine
