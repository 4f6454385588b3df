/*
 * Chains the movements found on one object into an endless sequence. Play hands the current
 * movement a finish callback; that callback brings back the time overrun, which becomes the offset
 * of the next Play, so the sequence keeps itself going until StopPattern. The second component
 * only draws straight lines between the two ends of position movements.
 */
#include "gameplay_kit/patterns/pattern.h"

#include <cmath>

#include "engine/render/renderers.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/patterns/pattern_movement.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(Pattern);
PARADE_COMPONENT(PatternDrawer);

void Pattern::Describe(TypeBuilder<Pattern>& type) {
    type.Field("speedMultiplier", &Pattern::m_speedMultiplier)
        .Field("timeOffset", &Pattern::m_timeOffset)
        .Field("pingpong", &Pattern::m_pingpong)
        .Field("playOnStart", &Pattern::m_playOnStart)
        .Action("PlayPattern", &Pattern::PlayPattern)
        .Action("StopPattern", &Pattern::StopPattern);
}

void Pattern::OnCreate() {
    for (PatternMovement* movement : Object().GetComponents<PatternMovement>()) m_movements.emplace_back(movement);
}

void Pattern::OnStart() {
    if (m_playOnStart) PlayNext();
}

void Pattern::PlayNext() {
    StepToNext();
    Play();
}

void Pattern::Play() {
    const float cycle = CycleDuration();
    // Without this return, an empty pattern or one of zero durations would keep the loop below
    // running forever.
    if (cycle <= 0) return;
    while (!Current() || Current()->Duration() <= 0) StepToNext();

    // Wraps a negative offset into the current movement: -0.5 with a duration of 2 starts at 1.5.
    if (m_timeOffset < 0) m_timeOffset = std::fmod(m_timeOffset, Current()->Duration()) + Current()->Duration();
    m_timeOffset = std::fmod(m_timeOffset, cycle);
    // With movements of 1 and 2 seconds, an offset of 1.5 on the first becomes 0.5 on the second.
    while (!Current() || m_timeOffset >= Current()->Duration()) {
        if (Current()) m_timeOffset -= Current()->Duration();
        StepToNext();
    }

    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (Current()->*play)(Bind(&Pattern::HandleMovementFinished), m_timeOffset, m_speedMultiplier);
}

void Pattern::StopPattern() {
    if (Current()) Current()->Stop(false);
}

// With pingpong, each end plays twice in a row: three movements run 0, 1, 2, 2, 1, 0, 0, 1, which
// is why CycleDuration doubles the sum.
void Pattern::StepToNext() {
    const int last = static_cast<int>(m_movements.size()) - 1;
    m_current += m_backWards ? -1 : 1;
    if (m_current > last) {
        m_backWards = m_pingpong;
        m_current = m_pingpong ? last : 0;
    } else if (m_current < 0) {
        m_backWards = false;
        m_current = 0;
    }
}

/// Null before the start, and for a movement that has been destroyed.
PatternMovement* Pattern::Current() const {
    // The starting -1 becomes a huge index here, so the bounds check below rejects it.
    const auto index = static_cast<std::size_t>(m_current);
    return index < m_movements.size() ? m_movements[index].Get() : nullptr;
}

float Pattern::CycleDuration() const {
    float oneWay = 0;
    for (const auto& movement : m_movements) oneWay += movement ? movement->Duration() : 0;
    return m_pingpong ? 2 * oneWay : oneWay;
}

void Pattern::HandleMovementFinished(float overshoot) {
    m_timeOffset = overshoot;
    PlayNext();
}

void PatternDrawer::OnStart() {
    for (const PatternMovement* movement : Object().GetComponents<PatternMovement>()) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) continue;
        if (LineRenderer* line = AddLine()) line->SetPositions({movement->Initial(), movement->End()});
    }
}

}  // namespace VNGameplay
