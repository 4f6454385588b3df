/*
 * Holds the scene objects in one static state and drives their components through creation,
 * running and destruction. SpreadActivity works out which objects are on, and Reconcile then
 * brings each affected component into step by calling its hooks. The phase methods walk a shared
 * list of running components, and a component gets updates only after RunStarts has reached it.
 * Destroyed objects and components expire at once, but their memory moves to a list that
 * RunDestruction empties, so raw pointers held while hooks run stay good until then.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/contain.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

struct State {
    // m_slot holds each object's index here. Removal moves the last object into the gap, so the
    // order need not be that of creation.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::string activeScene;
    std::uint64_t componentsCreated = 0;

    /// In creation order when tidy. Components that stopped running stay until the next tidying.
    std::vector<Component*> running;
    bool runningIsTidy = true;

    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<Action> afterDestruction;
    /// Destroyed, but methods further up the stack may still be running on them.
    std::vector<std::unique_ptr<Tracked>> remains;
};

// Never destroyed: no hook may run while statics are torn down.
State& TheWorld() {
    static auto* const state = new State;
    return *state;
}

template <class Hook>
void Call(const Component& component, const char* name, Hook&& hook) {
    // An exception from a hook is logged and goes no further, so the remaining components still
    // get theirs.
    try {
        hook();
    } catch (...) {
        detail::LogCurrentException(BareNameOf(typeid(component)) + "::" + name);
    }
}

std::vector<SceneObject*> TreeOf(const SceneObject& top) {
    std::vector<SceneObject*> tree;
    top.Visit(Inactive::INCLUDE, [&](SceneObject& object) {
        tree.push_back(&object);
        return true;
    });
    return tree;
}

}  // namespace

SceneObject& World::CreateDormant(std::string name, Transform* parent, SceneObject::Kind kind, bool active) {
    State& world = TheWorld();
    SceneObject& object = *world.objects.emplace_back(new SceneObject(std::move(name), kind));
    object.m_slot = world.objects.size() - 1;
    object.m_activeSelf = active;
    // Off until Wake, so that SpreadActivity then sees a change and collects the components.
    object.m_activeInHierarchy = false;
    object.m_transform->m_object = &object;
    if (parent && parent->IsAlive()) {
        object.m_layer = parent->Object().m_layer;
        object.m_transform->m_parent = parent;
        parent->m_children.push_back(object.m_transform.get());
    } else {
        // Only a root needs a scene name; Link fills it in when a child leaves its parent.
        object.m_scene = world.activeScene;
        world.roots.push_back(&object);
    }
    return object;
}

void World::Wake(std::span<SceneObject* const> objects) {
    std::vector<Component*> affected;
    for (SceneObject* object : objects) SpreadActivity(*object, affected);
    for (Component* component : affected) Reconcile(*component);
}

void World::Wake(SceneObject& object) {
    SceneObject* const one = &object;
    Wake({&one, 1});
}

void World::SpreadActivity(SceneObject& object, std::vector<Component*>& affected) {
    const Transform* parent = object.m_transform->m_parent;
    const bool active =
        object.m_activeSelf && !object.m_destroying && (!parent || parent->Object().m_activeInHierarchy);
    if (active == object.m_activeInHierarchy) return;

    object.m_activeInHierarchy = active;
    for (const auto& component : object.m_components) affected.push_back(component.get());
    for (const Transform* child : object.m_transform->m_children) SpreadActivity(child->Object(), affected);
}

void World::Reconcile(Component& component) {
    const SceneObject& object = component.Object();
    if (object.m_activeInHierarchy && !component.m_created && !component.m_destroying) {
        // Set before the call, so that a Reconcile from inside OnCreate does not run it twice.
        component.m_created = true;
        Call(component, "OnCreate", [&] { component.OnCreate(); });
    }

    // Read only now: OnCreate may have switched the object off again.
    const bool shouldRun = component.IsActiveAndEnabled();
    // A disabled component that was not running keeps its routines while its object is active.
    if (!object.m_activeInHierarchy || (component.m_running && !shouldRun)) component.StopAllRoutines();
    if (shouldRun == component.m_running) return;

    State& world = TheWorld();
    component.m_running = shouldRun;
    world.runningIsTidy = false;
    if (!shouldRun) {
        Call(component, "OnDisable", [&] { component.OnDisable(); });
        return;
    }
    // A component switched off and on again before the next tidying is still listed and must not
    // be added twice.
    if (!std::exchange(component.m_listed, true)) world.running.push_back(&component);
    Call(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Mute(Component& component) {
    // This flag blocks OnCreate in Reconcile and makes RunLastHooks return before OnDestroy.
    component.m_destroying = true;
    component.m_enabled = false;
}

Component& World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    component->m_object = &object;
    component->m_creationOrder = ++TheWorld().componentsCreated;
    return *object.m_components.emplace_back(std::move(component));
}

void World::Link(Transform& transform, Transform* parent) {
    SceneObject& object = transform.Object();
    if (transform.m_parent) {
        // Must come before the parent is cut, since Root walks up through it.
        object.m_scene = transform.Root().Object().m_scene;
        std::erase(transform.m_parent->m_children, &transform);
    } else {
        std::erase(TheWorld().roots, &object);
    }

    transform.m_parent = parent;
    if (parent) {
        parent->m_children.push_back(&transform);
    } else {
        TheWorld().roots.push_back(&object);
    }
    transform.Invalidate();
}

const std::vector<SceneObject*>& World::Roots() {
    return TheWorld().roots;
}

const std::string& World::ActiveScene() {
    return TheWorld().activeScene;
}

void World::SetActiveScene(std::string name) {
    TheWorld().activeScene = std::move(name);
}

void World::PlaceInScene(SceneObject& root, std::string name) {
    root.m_scene = std::move(name);
}

bool World::IsKept(const SceneObject& root) {
    return root.m_kept;
}

const std::string& World::SceneOf(const SceneObject& root) {
    return root.m_scene;
}

void World::DestroyLater(SceneObject& object) {
    if (!std::exchange(object.m_doomed, true)) TheWorld().doomedObjects.emplace_back(&object);
}

void World::DestroyLater(Component& component) {
    TheWorld().doomedComponents.emplace_back(&component);
}

void World::RunLastHooks(Component& component) {
    // With the flag set, Reconcile can no longer run OnCreate, so a component that never had it
    // gets no OnDestroy.
    if (std::exchange(component.m_destroying, true)) return;
    Reconcile(component);
    if (component.m_created) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

void World::DestroyNow(SceneObject& object) {
    // A hook may call this again for the same object; the second call ends here.
    if (std::exchange(object.m_destroying, true)) return;
    object.m_doomed = true;
    // m_destroying turns the whole tree off, so its OnDisable hooks run before the first
    // OnDestroy.
    Wake(object);

    // Every handle into the tree stays good until the last OnDestroy has run.
    std::vector<Component*> components;
    for (const SceneObject* member : TreeOf(object)) {
        for (const auto& component : member->m_components) components.push_back(component.get());
    }
    for (Component* component : components) RunLastHooks(*component);
    if (!object.IsAlive()) return;  // One of those hooks destroyed something above it.

    State& world = TheWorld();
    // Link puts the object at the end of the roots, whether it was a child or a root, so pop_back
    // removes just this one.
    Link(*object.m_transform, nullptr);
    world.roots.pop_back();
    // Collected afresh, because the hooks may have added or moved objects.
    for (SceneObject* member : TreeOf(object)) {
        member->m_destroying = true;
        member->Expire();
        member->m_transform->Expire();
        for (const auto& component : member->m_components) component->Expire();

        // Of five objects, removing slot 1 gives the last one slot 1, swaps the two and pops the
        // back. The slot must be passed on before the swap.
        world.objects.back()->m_slot = member->m_slot;
        std::swap(world.objects[member->m_slot], world.objects.back());
        world.remains.push_back(std::move(world.objects.back()));
        world.objects.pop_back();
    }
}

void World::DestroyNow(Component& component) {
    SceneObject& object = component.Object();
    if (component.m_destroying || &component == object.m_transform.get()) return;
    RunLastHooks(component);
    component.Expire();

    // Looked up after the hooks, which may have changed the list.
    const auto owner = std::ranges::find(object.m_components, &component, &std::unique_ptr<Component>::get);
    TheWorld().remains.push_back(std::move(*owner));
    object.m_components.erase(owner);
}

void World::AfterDestruction(Action action) {
    TheWorld().afterDestruction.push_back(std::move(action));
}

void World::TidyRunning() {
    State& world = TheWorld();
    if (std::exchange(world.runningIsTidy, true)) return;
    // Assigns as well as tests: a component that is dropped loses its listed mark, so Reconcile
    // can add it again.
    std::erase_if(world.running, [](Component* component) { return !(component->m_listed = component->m_running); });
    // Late arrivals are appended: if 2 of 1, 2, 3 was dropped and returns, the list reads 1, 3, 2
    // until this sort.
    std::ranges::sort(world.running, {}, &Component::m_creationOrder);
}

void World::RunStarts() {
    const State& world = TheWorld();
    // What is created or switched on by an OnStart starts in the same phase.
    do {
        TidyRunning();
        // NOLINTNEXTLINE(modernize-loop-convert): the list can grow meanwhile.
        for (std::size_t i = 0, count = world.running.size(); i < count; ++i) {
            Component& component = *world.running[i];
            // The running test comes first, so a component that is off keeps its OnStart for a
            // later time.
            if (!component.m_running || std::exchange(component.m_started, true)) continue;
            Call(component, "OnStart", [&] { component.OnStart(); });
        }
    } while (!world.runningIsTidy);
}

void World::RunHook(void (Component::*hook)(), const char* name) {
    TidyRunning();
    const std::vector<Component*>& running = TheWorld().running;
    // NOLINTNEXTLINE(modernize-loop-convert): the list can grow meanwhile.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component& component = *running[i];
        // Checked at its turn, as an earlier hook may have stopped it. One first enabled during
        // this phase still waits for its OnStart.
        if (component.m_running && component.m_started) Call(component, name, [&] { (component.*hook)(); });
    }
}

void World::RunFixedUpdates() {
    RunHook(&Component::OnFixedUpdate, "OnFixedUpdate");
}

void World::RunUpdates() {
    RunHook(&Component::OnUpdate, "OnUpdate");
}

void World::RunLateUpdates() {
    RunHook(&Component::OnLateUpdate, "OnLateUpdate");
}

void World::RunDestruction() {
    State& world = TheWorld();
    // OnDestroy may queue more, so this repeats until both queues stay empty. The exchange lets
    // hooks append to a fresh list while the old one is walked.
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(world.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const Handle<SceneObject>& object : std::exchange(world.doomedObjects, {})) {
            if (object) DestroyNow(*object);
        }
    }
    for (const Action& action : std::exchange(world.afterDestruction, {})) Contain("an unload callback", action);

    // Must precede the clearing, since the running list may still point at destroyed components.
    TidyRunning();
    std::exchange(world.remains, {}).clear();
}

std::vector<Component*> World::CreatedComponents() {
    std::vector<Component*> created;
    for (const auto& object : TheWorld().objects) {
        // Disabled components are included; having been created and sitting on an active object is
        // enough.
        if (!object->m_activeInHierarchy) continue;
        for (const auto& component : object->m_components) {
            if (component->m_created) created.push_back(component.get());
        }
    }
    std::ranges::sort(created, {}, &Component::m_creationOrder);
    return created;
}

void World::NotifyPause(bool paused) {
    for (Component* component : CreatedComponents()) {
        if (component->IsAlive())
            Call(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void World::NotifyQuit() {
    for (Component* component : CreatedComponents()) {
        if (component->IsAlive()) Call(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

void World::DestroyAll() {
    // Newest first: what came later may rely on what came before.
    while (!Roots().empty()) DestroyNow(*Roots().back());
    RunDestruction();
}

}  // namespace engine
