#pragma once

#include <vector>

namespace platform {

/// Turns what happens to the application into the notices that the game gets. There is no resume at launch, pause and
/// resume strictly alternate, and a pause comes before the quit, which is the last notice. Main thread only.
class LifeCycle {
public:
    enum class Notice { PAUSE, RESUME, QUIT };

    /// The game runs while it has the focus and can be seen.
    void SetFocused(bool focused);
    void SetVisible(bool visible);
    /// Something else came in front for a moment, as when a URL is opened: a pause and a resume.
    void Interrupt();
    void RequestQuit();

    /// The notices since the last call, oldest first.
    std::vector<Notice> TakeNotices();

private:
    void SetPaused(bool paused);

    std::vector<Notice> m_notices;
    bool m_focused = true;
    bool m_visible = true;
    bool m_paused = false;
    bool m_quitting = false;
};

}  // namespace platform
