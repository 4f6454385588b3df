#pragma once

#include <string>
#include <vector>

#include "engine/scene/describe.h"

namespace test {

/// A component that writes down each of its hooks, as "Object.Hook", and has one designer field of each kind.
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> s_log;
    static std::vector<std::string> TakeLog() { return std::exchange(s_log, {}); }

    static void Describe(engine::TypeBuilder<Probe>& type);

    void Note(const std::string& what) const { s_log.push_back(Object().Name() + "." + what); }
    void Ping() { Note("Ping"); }

    float number = 0;
    engine::Colour colour;
    engine::Handle<Probe> other;
    engine::Asset<engine::Prefab> spawn;
    engine::ActionLink link;
    /// Whether the hooks of every frame are written down too.
    bool perFrame = false;
    engine::Action onUpdate;

private:
    void OnCreate() override { Note(other ? "Create with " + other->Object().Name() : "Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

/// A copy of a template that is written in the test.
engine::SceneObject& Make(const std::string& json, engine::Transform* parent = nullptr);

}  // namespace test
