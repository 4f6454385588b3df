#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/contain.h"
#include "engine/base/handle.h"

namespace engine {

/// The listener list behind every Event: copied on write and swapped in by compare-and-exchange.
class EventBase {
public:
    /// Removes every listener that `owner` subscribed.
    void UnsubscribeAll(const Tracked* owner);

protected:
    using MethodKey = std::array<char, sizeof(&Tracked::IsAlive)>;

    struct Listener {
        const Tracked* owner = nullptr;
        Lifeline alive;
        MethodKey method{};
        std::shared_ptr<const void> call;

        bool IsAlive() const { return !alive || *alive; }
    };
    using Listeners = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void Add(const Tracked* owner, const MethodKey& method, std::shared_ptr<const void> call);
    void RemoveLast(const Tracked* owner, const MethodKey& method);
    std::shared_ptr<const Listeners> Snapshot() const;

private:
    void Edit(const std::function<void(Listeners&)>& change);

    std::atomic<std::shared_ptr<const Listeners>> m_listeners;
};

/// A multicast event. Listeners run in subscription order, over a snapshot: a change made during a send counts from the
/// next one. Subscribing twice calls twice. A destroyed listener is never called and need not unsubscribe.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;

    template <class Owner, class Class, class... Params>
    void Subscribe(Owner* owner, void (Class::*method)(Params...)) {
        Add(owner, KeyOf(method),
            std::make_shared<Callback>([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Calls `callback` for as long as `owner` lives.
    void Subscribe(const Tracked* owner, Callback callback) {
        Add(owner, {}, std::make_shared<Callback>(std::move(callback)));
    }

    /// Calls `callback` for as long as the event lives, so it must capture nothing that ends sooner.
    void Subscribe(Callback callback) { Subscribe(nullptr, std::move(callback)); }

    /// Removes the last matching subscription.
    template <class Owner, class Class, class... Params>
    void Unsubscribe(Owner* owner, void (Class::*method)(Params...)) {
        RemoveLast(owner, KeyOf(method));
    }

    void Send(Args... args) const {
        const auto listeners = Snapshot();
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.IsAlive()) continue;
            Contain("an event listener", [&] { (*static_cast<const Callback*>(listener.call.get()))(args...); });
        }
    }
};

/// Names an event's send operation, so that a hub is nothing but declarations:
///
///     static inline engine::Event<int> PopUpShown;
///     static constexpr engine::Sender SendPopUpShownEvent{PopUpShown};
template <class... Args>
class Sender {
public:
    constexpr explicit Sender(const Event<Args...>& event) : m_event(&event) {}
    void operator()(Args... args) const { m_event->Send(args...); }

private:
    const Event<Args...>* m_event;
};

}  // namespace engine
