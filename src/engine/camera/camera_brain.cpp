/*
 * Each late update works out a view from camera priority, lets timelines lay their shots over it,
 * and writes the result to the transform and the Camera. m_view stays free of timeline shots;
 * m_shown is what was last written, and a new blend starts from it so that the picture does not
 * jump.
 */
#include "engine/camera/camera_brain.h"

#include "engine/animation/timeline.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/scene/describe.h"

namespace engine {

PARADE_COMPONENT(CameraBrain);

void CameraBrain::Check() const {
    if (!Object().GetComponent<Camera>()) throw AssetError("a camera brain needs a Camera beside it");
}

void CameraBrain::OnStart() {
    m_view = {GetTransform().Position(), GetTransform().Rotation(), Object().GetComponent<Camera>()->FieldOfView()};
}

void CameraBrain::OnLateUpdate() {
    FollowLeader();
    m_shown = Timeline::LayShotsOver(m_view);
    GetTransform().SetPosition(m_shown.position);
    GetTransform().SetRotation(m_shown.rotation);
    Object().GetComponent<Camera>()->SetFieldOfView(m_shown.fieldOfView);
}

void CameraBrain::FollowLeader() {
    VirtualCamera* leader = VirtualCamera::Leader();
    if (!leader) return;

    if (m_leader != leader) {
        m_leader = leader;
        m_blendFrom = m_shown;
        // The shorter of the two cameras' times counts: 1 s and 0.4 s give 0.4 s.
        // m_leaderBlendTime starts at 0, so the first leader is cut to.
        m_blendLength = std::min(std::exchange(m_leaderBlendTime, leader->BlendTime()), leader->BlendTime());
        m_blendElapsed = 0;
    }
    m_blendElapsed = std::min(m_blendElapsed + Time::Delta(), m_blendLength);
    // A blend length of 0 gives weight 1 at once, without dividing by it.
    const float weight = m_blendElapsed < m_blendLength ? Eased(Ease::IN_OUT_SINE, m_blendElapsed / m_blendLength) : 1;
    m_view = m_blendFrom.Toward(leader->Pose(), weight);
}

}  // namespace engine
