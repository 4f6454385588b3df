#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"

namespace VNGameplay {

/// Shows a marker at the edge of the screen for each target that the main camera does not see. It stands on a canvas,
/// and the static operations go to the one created last.
class OnScreenIndicators : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OnScreenIndicators>& type);

    /// Each callback runs once: when the target is first seen, and when it first leaves after that.
    static void AddTarget(engine::Transform& target, engine::Action enterScreen = {}, engine::Action exitScreen = {});
    static void RemoveTarget(const engine::Transform& target);
    static void Show() { s_showing = true; }
    static void Hide() { s_showing = false; }

private:
    static constexpr int MAX_ITERATIONS = 1000;
    /// Per frame: the change of scale, and the share of the screen's diagonal that a marker moves.
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2;

    struct TargetData {
        engine::Handle<engine::Transform> target;
        engine::Handle<engine::SceneObject> indicator;
        engine::Action enterScreenCallback;
        engine::Action exitScreenCallback;
        std::optional<engine::Vec3> projectedPosition = std::nullopt;
        bool onceOnScreen = false;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void Forget(const engine::Transform* target);
    /// Gives the callback that has become due, if any.
    engine::Action Track(TargetData& data) const;
    engine::Vec3 Project(TargetData& data) const;
    void Place(engine::Transform& indicator, engine::Vec2 viewport, bool jump) const;
    void Scale(engine::Transform& indicator, engine::Vec2 viewport, bool jump) const;

    static inline engine::Handle<OnScreenIndicators> s_currentInstance;
    static inline bool s_showing = true;

    engine::Asset<engine::Prefab> m_indicatorModel;
    bool m_rotate = false;
    bool m_forceShowOnScreen = false;
    bool m_clearOnScreenExit = false;
    /// Point at where an unseen target will come into view if it goes straight on.
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;

    float m_moveSpeedScaled = 0;
    std::vector<TargetData> m_targetData;
};

}  // namespace VNGameplay
