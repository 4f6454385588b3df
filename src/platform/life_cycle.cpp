/*
 * Folds focus, visibility and quitting into one paused state and queues a notice at each change,
 * until TakeNotices empties the queue.
 */
#include "platform/life_cycle.h"

#include <utility>

namespace platform {

void LifeCycle::SetFocused(bool focused) {
    m_focused = focused;
    SetPaused(!m_focused || !m_visible);
}

void LifeCycle::SetVisible(bool visible) {
    m_visible = visible;
    SetPaused(!m_focused || !m_visible);
}

void LifeCycle::Interrupt() {
    // Without this, the second call below would resume a game that is still in the background.
    if (m_paused) return;
    SetPaused(true);
    SetPaused(false);
}

void LifeCycle::RequestQuit() {
    if (m_quitting) return;
    SetPaused(true);
    // Set after the pause, since SetPaused ignores calls once it is true.
    m_quitting = true;
    m_notices.push_back(Notice::QUIT);
}

std::vector<LifeCycle::Notice> LifeCycle::TakeNotices() {
    return std::exchange(m_notices, {});
}

void LifeCycle::SetPaused(bool paused) {
    if (m_quitting || paused == m_paused) return;
    m_paused = paused;
    m_notices.push_back(paused ? Notice::PAUSE : Notice::RESUME);
}

}  // namespace platform
