#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace VNXPromo::UI {

/// Seconds that run down on unscaled time.
class Countdown : public engine::Component {
public:
    void SetTotalTime(int seconds) { m_fullTime = static_cast<float>(seconds); }
    /// From the total time.
    void StartTimer();
    /// Holds the countdown, or lets it go on.
    void EnableTimer(bool running) { m_startTime = running; }

protected:
    virtual void DisplayTime(float /*secondsLeft*/) {}
    /// Once for each start.
    virtual void RanOut() = 0;

    float m_fullTime = 10;

private:
    void OnUpdate() override;

    float m_timeRemaining = 0;
    bool m_startTime = false;
    bool m_hasRunOut = true;
};

/// Ends a stage once its duration is over.
class DurationTimer final : public Countdown {
private:
    void RanOut() override;
};

/// Switches its object's children on once it has run out.
class RevealTimer final : public Countdown {
private:
    void RanOut() override;
};

/// A number and a ring that count down, and then give way to a button.
class BaseTimerCount : public Countdown {
public:
    static void Describe(engine::TypeBuilder<BaseTimerCount>& type);

    virtual void OnClickExit() = 0;

private:
    void OnCreate() override;
    void DisplayTime(float secondsLeft) override;
    void RanOut() override;

    engine::Handle<engine::Image> m_timerSprite;
    engine::Handle<engine::Text> m_timerText;
    engine::Handle<engine::Button> m_button;
};

class CloseCounterController final : public BaseTimerCount {
public:
    static void Describe(engine::TypeBuilder<CloseCounterController>& type);

    void OnClickExit() override;
};

class SkipCounterController final : public BaseTimerCount {
public:
    static void Describe(engine::TypeBuilder<SkipCounterController>& type);

    void OnClickExit() override;
};

}  // namespace VNXPromo::UI
