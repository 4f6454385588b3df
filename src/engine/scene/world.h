#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object and decides when each hook runs. It is the engine's own; games use SceneObject.
class World {
public:
    /// A new object that counts as off, whatever its switch says, until it is woken.
    static SceneObject& CreateDormant(std::string name, Transform* parent, SceneObject::Kind kind, bool active);
    /// Brings these trees in line with their switches and their parents. All of them have their new state before the
    /// first hook runs.
    static void Wake(std::span<SceneObject* const> objects);
    static void Wake(SceneObject& object);
    /// Runs the hooks that the component's present state calls for.
    static void Reconcile(Component& component);
    /// Keeps every hook of a dormant component from ever running; for tools that only look at a template.
    static void Mute(Component& component);

    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    /// Moves a transform in the hierarchy without running any hook.
    static void Link(Transform& transform, Transform* parent);

    static const std::vector<SceneObject*>& Roots();
    static const std::string& ActiveScene();
    static void SetActiveScene(std::string name);
    static void PlaceInScene(SceneObject& root, std::string name);
    static bool IsKept(const SceneObject& root);
    static const std::string& SceneOf(const SceneObject& root);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    /// Runs `action` after this frame's destruction.
    static void AfterDestruction(Action action);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void DestroyAll();

private:
    static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    static void TidyRunning();
    static void RunHook(void (Component::*hook)(), const char* name);
    static std::vector<Component*> CreatedComponents();
    static void RunLastHooks(Component& component);
};

}  // namespace engine
