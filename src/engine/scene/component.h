#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/handle.h"
#include "engine/routines/routine.h"

namespace engine {

class SceneObject;
class Transform;
class TypeInfo;

/// One behaviour of a scene object. To let templates name a component type, give it a Describe for its designer fields
/// and actions, if it has any, and put PARADE_COMPONENT(Type) in its source file (see describe.h).
class Component : public Tracked {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const;

    /// The component's own switch ("enabled" in a template).
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Removes this component alone, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the routine's first step at once. Switching off or destroying this component or its object ends the routine
    /// silently, and an object that is off starts none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Null for a type that was not registered.
    const TypeInfo* Type() const;
    /// The declared action of that name as a callback that is safe to store, or an empty one.
    Action FindAction(std::string_view name);

    /// Called by an animator after it wrote one of the declared fields.
    virtual void OnFieldAnimated() {}
    /// Called when templates are checked, with every field bound and no hook run. Throws AssetError for what binding
    /// alone cannot see, such as an unknown animation state or text key.
    virtual void Check() const {}

protected:
    /// Once, when the object first is active, after every designer field of the whole copy is bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After routines and animation, before drawing.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* m_object = nullptr;
    std::uint64_t m_creationOrder = 0;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_listed = false;
    bool m_destroying = false;
};

}  // namespace engine
