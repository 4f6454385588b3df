#pragma once

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/scene/action_link.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace VNGameplay {

/// Counts scaled time up or down, shows it, and runs actions at whole seconds.
class TimerWidget : public engine::Component {
public:
    enum class Format { MINUTES_SECONDS, SECONDS, SECONDS_PLUS_1 };

    /// Runs once, when the whole second changes and is `time` or less; one at each change, the greatest time first. So
    /// these suit a count-down: counting up, they run from the very start.
    struct TimeAction {
        static void Describe(engine::TypeBuilder<TimeAction>& type);

        int time = 0;
        std::vector<engine::ActionLink> action;
    };

    static void Describe(engine::TypeBuilder<TimerWidget>& type);

    /// The whole second at which the last action of any timer ran.
    static int ActionTime() { return s_actionTime; }

    void StartTimer();
    void StartCountDown(float seconds, engine::Action callback = {});
    void PauseTimer() { m_running = false; }
    void ResumeTimer() { m_running = true; }
    void Reset() { m_timer = m_countDown ? m_time : 0; }
    void AddTime(float seconds) { m_timer += seconds; }

    bool IsRunning() const { return m_running; }
    float GetTime() const { return m_timer; }
    void SetDisplay(engine::Text* display);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RunDueAction(int second);

    static inline int s_actionTime = 0;

    engine::Handle<engine::Text> m_display;
    Format m_displayFormat = Format::MINUTES_SECONDS;
    std::vector<TimeAction> m_timeActions;

    float m_timer = 0;
    bool m_running = false;
    bool m_countDown = false;
    /// Where the last count-down started.
    float m_time = 0;
    int m_lastSecond = -1;
    engine::Action m_countDownFinishedCallback;
};

engine::EnumNames<TimerWidget::Format> NamesOf(TimerWidget::Format);

}  // namespace VNGameplay
