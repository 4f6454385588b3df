/*
 * Advances a clock in OnUpdate while it is running, then derives the whole second from it, writes
 * that to the display and passes it to RunDueAction. The public methods merely set the clock, its
 * direction and the running flag, so their effect shows at the next running update. The actions
 * form a queue, sorted once in OnCreate and used up from the front.
 */
#include "gameplay_kit/widgets/timer_widget.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(TimerWidget);

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

std::string TimeText(int second, TimerWidget::Format format) {
    using enum TimerWidget::Format;
    // The extra second suits a count-down: with 2.4 seconds left the whole second is 2 and the
    // text is "3".
    if (format != MINUTES_SECONDS) return std::to_string(SaturatingAdd(second, format == SECONDS_PLUS_1 ? 1 : 0));
    // 125 seconds give "02:05". Minutes are not folded into hours, so 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", second / SECONDS_PER_MINUTE, second % SECONDS_PER_MINUTE);
}

}  // namespace

EnumNames<TimerWidget::Format> NamesOf(TimerWidget::Format) {
    using enum TimerWidget::Format;
    return {{"minutesSeconds", MINUTES_SECONDS}, {"seconds", SECONDS}, {"secondsPlus1", SECONDS_PLUS_1}};
}

void TimerWidget::TimeAction::Describe(TypeBuilder<TimeAction>& type) {
    type.Field("time", &TimeAction::time).Field("action", &TimeAction::action);
}

void TimerWidget::Describe(TypeBuilder<TimerWidget>& type) {
    type.Field("display", &TimerWidget::m_display)
        .Field("displayFormat", &TimerWidget::m_displayFormat)
        .Field("timeActions", &TimerWidget::m_timeActions)
        .Action("StartTimer", &TimerWidget::StartTimer)
        .Action("PauseTimer", &TimerWidget::PauseTimer)
        .Action("ResumeTimer", &TimerWidget::ResumeTimer)
        .Action("Reset", &TimerWidget::Reset);
}

void TimerWidget::StartTimer() {
    m_timer = 0;
    m_running = true;
    m_countDown = false;
}

void TimerWidget::StartCountDown(float seconds, Action callback) {
    // m_time keeps the start value for Reset, while m_timer runs down.
    m_timer = m_time = seconds;
    m_running = true;
    m_countDown = true;
    m_countDownFinishedCallback = std::move(callback);
}

void TimerWidget::SetDisplay(Text* display) {
    m_display = display;
}

void TimerWidget::OnCreate() {
    // RunDueAction looks at the front alone, so the greatest time has to be there. The stable sort
    // keeps actions of equal time in the order in which they were set.
    std::ranges::stable_sort(m_timeActions, std::greater{}, &TimeAction::time);
}

void TimerWidget::OnUpdate() {
    if (!m_running) return;
    m_timer += m_countDown ? -Time::Delta() : Time::Delta();
    if (m_countDown && m_timer <= 0) {
        // The flag and the clock are settled before the callback runs. Set afterwards, they would
        // stop a count-down that the callback has just started.
        m_running = false;
        m_timer = 0;
        // A copy, because the callback may start the next count-down.
        if (const Action finished = m_countDownFinishedCallback) finished();
    }

    // Worked out after the callback, so a count-down started there already shows its own time in
    // this update.
    const int second = SaturatingCast<int>(std::floor(m_timer));
    if (m_display) m_display->SetText(TimeText(second, m_displayFormat));
    RunDueAction(second);
}

void TimerWidget::RunDueAction(int second) {
    // The exchange records the new second even when no action is due, so the front is examined
    // once for each change of second.
    if (m_timeActions.empty() || std::exchange(m_lastSecond, second) == second) return;
    // With actions at 10 and 5, second 11 runs nothing, 10 runs the first, 9 to 6 run nothing and
    // 5 runs the second.
    if (m_timeActions.front().time < second) return;

    // Taken out of the queue for good: neither Reset nor a new start brings it back.
    const TimeAction due = std::move(m_timeActions.front());
    m_timeActions.erase(m_timeActions.begin());
    s_actionTime = second;
    for (const ActionLink& action : due.action) action();
}

}  // namespace VNGameplay
