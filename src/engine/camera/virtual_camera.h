#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct CameraPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;

    CameraPose Toward(const CameraPose& other, float weight) const;
};

/// A point of view that draws nothing itself. A CameraBrain follows the running one of highest priority.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Of equals, the one switched on last. Null when none runs.
    static VirtualCamera* Leader();

    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    /// The longest that a move to or from this camera takes, in seconds.
    float BlendTime() const { return m_blendTime; }
    CameraPose Pose() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_priority = 10;
    float m_fieldOfView = 60;
    float m_blendTime = 1;
};

}  // namespace engine
