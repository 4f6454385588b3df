/*
 * Keeps the enabled virtual cameras in a roster, picks the leader among them by priority, and
 * supplies poses that a blend can move between.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(VirtualCamera);

CameraPose CameraPose::Toward(const CameraPose& other, float weight) const {
    // At full weight the other pose is returned exactly, with no rounding left over from the
    // interpolation.
    if (weight == 1) return other;
    return {LerpUnclamped(position, other.position, weight), Slerp(rotation, other.rotation, weight),
            LerpUnclamped(fieldOfView, other.fieldOfView, weight)};
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::m_priority)
        .Field("fieldOfView", &VirtualCamera::m_fieldOfView)
        .Field("blendTime", &VirtualCamera::m_blendTime);
}

VirtualCamera* VirtualCamera::Leader() {
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* camera : Roster<VirtualCamera>::Members()) {
        // The >= lets a later roster member win a tie: of priorities 10, 10 and 5, the second
        // leads.
        if (!leader || camera->m_priority >= leader->m_priority) leader = camera;
    }
    return leader;
}

CameraPose VirtualCamera::Pose() const {
    return {GetTransform().Position(), GetTransform().Rotation(), m_fieldOfView};
}

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(this);
}

void VirtualCamera::OnDisable() {
    Roster<VirtualCamera>::Leave(this);
}

}  // namespace engine
