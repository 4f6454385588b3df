#pragma once

#include <vector>

#include "gameplay_kit/splines/line_drawer.h"

namespace VNGameplay {

class PatternMovement;

/// Plays the movements on its object back to back without end: round and round, or there and back. A pattern whose
/// movements take no time at all does not play.
class Pattern : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Pattern>& type);

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    /// Starts the current movement, or the later one that the time offset reaches into.
    void Play();
    void StopPattern();

private:
    void OnCreate() override;
    void OnStart() override;

    void StepToNext();
    PatternMovement* Current() const;
    float CycleDuration() const;
    void HandleMovementFinished(float overshoot);

    float m_speedMultiplier = 1;
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;

    std::vector<engine::Handle<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
};

/// Draws a line for each movement of position on its object.
class PatternDrawer : public LineDrawer {
private:
    void OnStart() override;
};

}  // namespace VNGameplay
