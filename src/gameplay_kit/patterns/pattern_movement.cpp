/*
 * Drives one timed change of a transform. Play resets the run through Stop and arms it; OnUpdate
 * then advances the timer, turns it into a ratio for Pose, and at the end either starts another
 * loop or goes inactive and calls the callback with the overrun. Stop restores the timer,
 * direction and remaining loops from the configured values, so settings for a single run must be
 * applied after it.
 */
#include "gameplay_kit/patterns/pattern_movement.h"

#include "engine/assets/curve.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/patterns/pattern.h"
#include "gameplay_kit/splines/spline.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(PatternMovement);

EnumNames<PatternMovement::TYPE> NamesOf(PatternMovement::TYPE) {
    using enum PatternMovement::TYPE;
    return {{"delay", DELAY}, {"rotation", ROTATION}, {"scale", SCALE}, {"position", POSITION}, {"spline", SPLINE}};
}

void PatternMovement::Describe(TypeBuilder<PatternMovement>& type) {
    type.Field("type", &PatternMovement::m_type)
        .Field("initial", &PatternMovement::m_initial)
        .Field("end", &PatternMovement::m_end)
        .Field("pingpong", &PatternMovement::m_pingpong)
        .Field("reversed", &PatternMovement::m_reversed)
        .Field("duration", &PatternMovement::m_duration)
        .Field("loops", &PatternMovement::m_loops)
        .Field("curve", &PatternMovement::m_curve)
        .Field("initialTime", &PatternMovement::m_initialTime)
        .Field("timeOffset", &PatternMovement::m_timeOffset)
        .Field("playAtStart", &PatternMovement::m_playAtStart)
        .Field("spline", &PatternMovement::m_spline)
        .Field("rotationDirectionVector", &PatternMovement::m_rotationDirectionVector)
        .Field("orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection)
        .Field("directionColour", &PatternMovement::m_directionColour)
        .Field("movementTransform", &PatternMovement::m_MovementTransform);
}

void PatternMovement::Check() const {
    if (m_type == TYPE::SPLINE && !m_spline) throw AssetError("a movement along a spline needs its \"spline\"");
}

// A pattern decides start, offset and repetition, so the movement's own settings for these are
// cleared. With loops left at -1, for instance, the run would not end and the pattern would wait
// for its callback forever.
void PatternMovement::OnCreate() {
    if (!Object().GetComponent<Pattern>()) return;
    m_loops = 0;
    m_playAtStart = false;
    m_timeOffset = 0;
    m_pingpong = false;
}

void PatternMovement::OnStart() {
    if (m_playAtStart) Play({}, m_timeOffset);
}

void PatternMovement::Play(Finished callback, float timeOffset, float speedMultiplier) {
    Stop(false);
    m_active = true;
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_timer += timeOffset;
    m_startFrame = Time::FrameCount();
}

void PatternMovement::PlayBackwards(Finished callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // This must follow Play, whose call to Stop sets the direction back to m_reversed. A movement
    // already reversed runs forwards here.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset) {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
    if (!reset) return;

    if (m_type == TYPE::SPLINE) {
        MovementTransform().SetLocalPosition(GetSplinePoint(0));
        MovementTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    } else {
        SetValue(m_initial);
    }
}

void PatternMovement::OnUpdate() {
    if (!m_active) return;
    // The offset that a pattern hands on already holds what was left of this frame.
    if (Time::FrameCount() != m_startFrame) m_timer += Time::Delta() * m_speedMultiplier;

    const float duration = Duration();
    // With a phase, the timer runs from m_initialTime to m_initialTime plus the duration, and
    // wraps: for 0.5 and 2 seconds it goes from 0.5 to 2.5, and 2.2 poses as 0.2.
    const float time = m_timer > duration && m_initialTime > 0 ? m_timer - duration : m_timer;
    Pose(duration > 0 ? std::min(time / duration, 1.0f) : 1);

    const float overshoot = m_timer - (duration + m_initialTime);
    if (overshoot < 0) return;
    if (m_currentLoops != 0) {
        // A count of 2 gives three runs: it falls to 1, then 0, and the third run ends. A negative
        // count is not lowered, so it repeats without end.
        if (m_currentLoops > 0) --m_currentLoops;
        m_timer = m_initialTime + overshoot;
        if (m_pingpong) m_internalReversed = !m_internalReversed;
        return;
    }
    // Both are cleared before the call, because the callback may play this same movement again, as
    // a pattern with one movement does, and clearing afterwards would undo that.
    m_active = false;
    if (const Finished callback = std::exchange(m_callback, nullptr)) callback(overshoot);
}

void PatternMovement::Pose(float ratio) const {
    // Reversal differs by type. With a curve of t squared, a quarter of the way into a reversed
    // run, a spline is at 0.75 squared, or 0.5625, retracing the eased motion; the other types
    // ease afresh from the end value and have covered 0.0625 of the way.
    const auto eased = [this](float t) { return m_curve ? m_curve->Evaluate(t) : t; };
    if (m_type == TYPE::SPLINE) {
        PoseOnSpline(eased(m_internalReversed ? 1 - ratio : ratio));
    } else {
        SetValue(m_internalReversed ? Lerp(m_end, m_initial, eased(ratio)) : Lerp(m_initial, m_end, eased(ratio)));
    }
}

void PatternMovement::PoseOnSpline(float t) const {
    if (!m_spline) return;
    Transform& moved = MovementTransform();
    moved.SetLocalPosition(GetSplinePoint(t));
    if (m_orientateToSplineDirection) {
        moved.LookAt(moved.LocalPosition() + GetSplineDirection(t), DirectionOf(moved, m_rotationDirectionVector));
    }
}

// DELAY matches none of these tests, so a delay changes nothing.
void PatternMovement::SetValue(const Vec3& value) const {
    if (m_type == TYPE::ROTATION) MovementTransform().SetLocalEuler(value);
    if (m_type == TYPE::SCALE) MovementTransform().SetLocalScale(value);
    if (m_type == TYPE::POSITION) MovementTransform().SetLocalPosition(value);
}

Transform& PatternMovement::MovementTransform() const {
    return m_MovementTransform ? *m_MovementTransform : GetTransform();
}

void PatternMovement::ApplyOffset(const Vec3& offset) {
    m_initial += offset;
    m_end += offset;
}

Vec3 PatternMovement::GetSplinePoint(float t) const {
    return m_spline->GetPoint(t);
}

Vec3 PatternMovement::GetSplineDirection(float t) const {
    return Normalised(m_spline->GetVelocity(t));
}

int PatternMovement::GetSplineCount() const {
    return m_spline->CurveCount();
}

}  // namespace VNGameplay
