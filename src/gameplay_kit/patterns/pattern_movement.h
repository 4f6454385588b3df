#pragma once

#include <cstdint>
#include <functional>

#include "gameplay_kit/splines/direction_vector.h"

namespace engine {
class Curve;
}

namespace VNGameplay {

class Spline;

/// Moves, turns or scales an object between two local values, takes it along a spline, or only waits. Beside a Pattern
/// it is one step of that, and neither starts nor repeats by itself.
class PatternMovement : public engine::Component {
public:
    using Vec3 = engine::Vec3;
    /// Gets the seconds by which the last frame ran past the end.
    using Finished = std::function<void(float overshoot)>;

    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };

    static void Describe(engine::TypeBuilder<PatternMovement>& type);

    /// The movement is `timeOffset` seconds in at the end of this frame.
    void Play(Finished callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    void PlayBackwards(Finished callback = {}, float timeOffset = 0, float speedMultiplier = 1);
    /// With `reset`, the object goes back to the initial value.
    void Stop(bool reset);
    void Pause() { m_active = false; }

    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return std::max(m_duration, 0.0f); }
    /// Repeats after the first run; negative is without end.
    int Loops() const { return m_loops; }
    void SetLoops(int loops) { m_loops = loops; }

    /// Its own, unless another is set.
    engine::Transform& MovementTransform() const;
    void SetMovementTarget(engine::Transform* target) { m_MovementTransform = target; }

    const Vec3& Initial() const { return m_initial; }
    const Vec3& GetStart() const { return m_initial; }
    const Vec3& End() const { return m_end; }
    const Vec3& GetEnd() const { return m_end; }
    void SetPositionInitial(const Vec3& position) { m_initial = position; }
    void SetPositionEnd(const Vec3& position) { m_end = position; }
    void ApplyOffset(const Vec3& offset);
    void GrabRotationInitial() { m_initial = MovementTransform().LocalEuler(); }
    void GrabRotationEnd() { m_end = MovementTransform().LocalEuler(); }
    void GrabScaleInitial() { m_initial = MovementTransform().LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform().LocalScale(); }

    Vec3 GetSplinePoint(float t) const;
    Vec3 GetSplineDirection(float t) const;
    int GetSplineCount() const;
    bool Orientate() const { return m_orientateToSplineDirection; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    void SetRotationDirectionVector(DirectionVector up) { m_rotationDirectionVector = up; }
    const engine::Colour& GetSplineDirectionColour() const { return m_directionColour; }
    void SetEditorValues(const engine::Colour& directionColour) { m_directionColour = directionColour; }

    void Check() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Pose(float ratio) const;
    void PoseOnSpline(float t) const;
    void SetValue(const Vec3& value) const;

    TYPE m_type = TYPE::DELAY;
    Vec3 m_initial{0};
    Vec3 m_end{1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0;
    /// Linear when missing.
    engine::Asset<engine::Curve> m_curve;
    /// A phase: each run starts this far in, and wraps round to end there.
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    engine::Handle<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    engine::Colour m_directionColour{0, 1, 0, 1};
    engine::Handle<engine::Transform> m_MovementTransform;

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    float m_speedMultiplier = 1;
    std::int64_t m_startFrame = -1;
    Finished m_callback;
};

engine::EnumNames<PatternMovement::TYPE> NamesOf(PatternMovement::TYPE);

}  // namespace VNGameplay
