#pragma once

#include "core/utils/base_behaviour.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace VNCore::Utils {

/// Base of a manager that exists once and is reached from anywhere. The first instance outlives its scene; a later copy
/// removes itself.
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    /// The instance: the known one, else one that is active in the scenes, else a new one. Nothing is made while the
    /// application quits, so code that can run then asks InstanceOrNull.
    static T& Instance() { return *engine::Handle<T>(InstanceOrNull()); }

    static T* InstanceOrNull() {
        if (!s_instance && !engine::Engine::IsQuitting()) {
            T* instance = engine::FindComponent<T>();
            if (!instance) {
                isTemporaryInstance = true;
                instance = &engine::SceneObject::Create(engine::FullNameOf(typeid(T))).template AddComponent<T>();
            }
            Adopt(*instance);
        }
        return static_cast<T*>(s_instance.Get());
    }

    /// Whether Instance had to make the instance itself.
    static inline bool isTemporaryInstance = false;

    virtual bool PerisistBetweenScenes() const { return false; }

protected:
    /// Runs once per type, on the first instance.
    virtual void Init() {}

    /// An override calls this first, and stops if the component is then no longer alive.
    void OnCreate() override {
        if (s_instance && s_instance != this) {
            DestroyNow();
        } else {
            Adopt(*this);
        }
    }

private:
    static void Adopt(MonoSingleton& instance) {
        s_instance = &instance;
        if (s_isInitialized) return;
        instance.Object().KeepAcrossLoads();
        s_isInitialized = true;
        instance.Init();
    }

    static inline engine::Handle<MonoSingleton> s_instance;
    static inline bool s_isInitialized = false;
};

}  // namespace VNCore::Utils
