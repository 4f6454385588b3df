#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Steers the Camera on its object: it follows the leading VirtualCamera, blends when the lead changes, and lets
/// playing timelines take over.
class CameraBrain : public Component {
public:
    void Check() const override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowLeader();

    Handle<VirtualCamera> m_leader;
    float m_leaderBlendTime = 0;
    /// The view by priority alone, before timelines.
    CameraPose m_view;
    CameraPose m_shown;
    CameraPose m_blendFrom;
    float m_blendLength = 0;
    float m_blendElapsed = 0;
};

}  // namespace engine
