/*
 * Passes requests that change an object on to World, which owns the objects and runs their hooks,
 * and answers searches itself. Create and Attach store first and run hooks second: World holds the
 * new object or component before Wake or Reconcile looks at it. Searches by Visit go parent before
 * child and stop once the visitor returns false.
 */
#include "engine/scene/scene_object.h"

#include "engine/assets/reflection.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, Kind kind)
    : m_name(std::move(name)),
      m_transform(kind == Kind::RECTANGLE ? std::make_unique<RectTransform>() : std::make_unique<Transform>()) {}

SceneObject& SceneObject::Create(std::string name, Transform* parent, Kind kind) {
    SceneObject& object = World::CreateDormant(std::move(name), parent, kind, true);
    World::Wake(object);
    return object;
}

std::vector<SceneObject*> SceneObject::Roots() {
    return World::Roots();
}

SceneObject* SceneObject::Find(std::string_view name) {
    SceneObject* match = nullptr;
    for (const SceneObject* root : World::Roots()) {
        // Visit calls the visitor for its starting object even when that is off, so an inactive
        // root must be left out here.
        if (match || !root->m_activeSelf) continue;
        root->Visit(Inactive::SKIP, [&](SceneObject& object) {
            if (object.m_name == name) match = &object;
            return !match;
        });
    }
    return match;
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only the switch changes; Wake finds the effective state as it was
    // and runs no hook.
    if (std::exchange(m_activeSelf, active) != active) World::Wake(*this);
}

void SceneObject::Destroy() {
    World::DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    World::DestroyNow(*this);
}

bool SceneObject::IsDoomed() const {
    const Transform* parent = m_transform->Parent();
    return m_doomed || (parent && parent->Object().IsDoomed());
}

void SceneObject::KeepAcrossLoads() {
    // Scenes asks only roots for this mark, so an object that later leaves this tree loses the
    // protection.
    m_transform->Root().Object().m_kept = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = World::Attach(*this, std::move(component));
    // The reference holds even if OnCreate destroys the component, since World keeps the memory
    // until RunDestruction.
    World::Reconcile(attached);
    return attached;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (const auto& component : m_components) {
        if (const TypeInfo* type = component->Type(); type && type->IsA(typeName)) return component.get();
    }
    return nullptr;
}

bool SceneObject::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
    if (!visitor(m_transform->Object())) return false;
    for (const Transform* child : m_transform->Children()) {
        const SceneObject& object = child->Object();
        if (inactive == Inactive::SKIP && !object.m_activeSelf) continue;
        if (!object.Visit(inactive, visitor)) return false;
    }
    return true;
}

}  // namespace engine
