#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/reflection.h"
#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/action_link.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"

// All that a source file needs to describe and register a component type.
namespace engine {

/// A component type that templates can name, by its bare class name.
struct ComponentType {
    using Describer = const TypeInfo& (*)();
    using Factory = std::unique_ptr<Component> (*)();

    Describer info;
    Factory create;

    static bool Register(const std::type_info& type, Describer info, Factory create);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
};

/// Resolves the references of one object of a copy. A reference is "." for the object itself, ".." for its parent, or a
/// path of names such as "Header/Title". The first name is looked for below the object, then below each object above it
/// in turn, never outside the copy; the nearest match wins.
class Binder {
public:
    Binder(SceneObject& object, const Transform& top) : m_object(object), m_top(top) {}

    SceneObject& Object() const { return m_object; }
    SceneObject& Resolve(const Data& reference) const { return Resolve(reference.Text(), reference); }
    SceneObject& Resolve(std::string_view path, const Data& place) const;
    SceneObject* Find(std::string_view path) const;
    ActionLink ResolveAction(const Data& reference) const;

    /// Fails when `data` is not part of a template, where there is nothing to refer to.
    static const Binder& Require(const Binder* binder, const Data& data);

private:
    SceneObject& m_object;
    const Transform& m_top;
};

template <class T>
struct Reader<Handle<T>> {
    static void Read(const Data& data, Handle<T>& handle, const Binder* binder) {
        handle = nullptr;
        if (data.IsNull()) return;
        SceneObject& object = Binder::Require(binder, data).Resolve(data);
        if constexpr (std::same_as<T, SceneObject>) {
            handle = &object;
        } else {
            handle = object.GetComponent<T>();
            if (!handle) data.Fail("\"" + object.Name() + "\" has no " + BareNameOf(typeid(T)));
        }
    }
};

template <>
struct Reader<ActionLink> {
    static void Read(const Data& data, ActionLink& link, const Binder* binder) {
        link = data.IsNull() ? ActionLink{} : Binder::Require(binder, data).ResolveAction(data);
    }
};

namespace detail {
template <class T>
std::unique_ptr<Component> CreateComponent() {
    return std::make_unique<T>();
}
}  // namespace detail

}  // namespace engine

/// Registers a component type. It stands in the type's source file, inside its namespace.
#define PARADE_COMPONENT(Class)                                                                 \
    [[maybe_unused]] static const bool s_registered##Class = ::engine::ComponentType::Register( \
        typeid(Class), &::engine::TypeBuilder<Class>::Info, &::engine::detail::CreateComponent<Class>)
