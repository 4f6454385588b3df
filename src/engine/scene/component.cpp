/*
 * Ties a component to its object, to World and to its routines. Enabling and destruction are
 * handed to World, while routines started here are kept as handles so that they can be stopped
 * together. Type finds the registered description by dynamic type, and FindAction builds on it.
 */
#include "engine/scene/component.h"

#include "engine/routines/scheduler.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>&) {}

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    // Until m_created is set, just the flag changes.
    if (std::exchange(m_enabled, enabled) != enabled && m_created) World::Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroying && m_object->IsActiveInHierarchy();
}

void Component::Destroy() {
    World::DestroyLater(*this);
}

void Component::DestroyNow() {
    World::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_destroying || !m_object->IsActiveInHierarchy()) return {};

    std::erase_if(m_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    const auto run = Scheduler::Add(std::move(routine));
    m_routines.emplace_back(run);
    // The handle is listed before the first step, so a step that calls StopAllRoutines reaches
    // this routine too.
    Scheduler::Begin(*run);
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) routine.Stop();
}

const TypeInfo* Component::Type() const {
    const ComponentType* type = ComponentType::Find(typeid(*this));
    return type ? &type->info() : nullptr;
}

Action Component::FindAction(std::string_view name) {
    const TypeInfo* type = Type();
    // The cast gives the address of the most derived object, which matches the type found through
    // typeid.
    Action action = type ? type->FindAction(dynamic_cast<void*>(this), name) : nullptr;
    return action ? Action(Guard(std::move(action))) : nullptr;
}

}  // namespace engine
