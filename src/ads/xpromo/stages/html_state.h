#pragma once

#include <optional>

#include "ads/xpromo/stages/page_messages.h"
#include "ads/xpromo/stages/xpromo_state.h"

class TouchCounterRecorder;

namespace VNXPromo::UI {

/// A stage that runs an HTML page in a web view. The page draws its own controls, which two injected scripts give it;
/// the stage drives their timers and acts on the page's messages.
class XPromoHTMLState final : public XPromoState {
public:
    using XPromoState::XPromoState;

    void OnStart() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    /// Shows the campaign and creative ids in the page.
    void CreateDebugIds();

private:
    void PreloadHTML();
    void CheckCallBacks();
    void HandleMessage(const std::string& text);
    /// One link, of either kind, opens once after the player has pressed the page, and only within a second of that.
    bool MayOpenLink();
    void LoadHtml();
    void InitHtmlUI();
    void CreateWayOut();
    void StartWebView();
    void StopWebView();
    void StopTimers();
    void DestroyUI() override;
    void OnApplicationPause(bool paused) override;

    engine::Handle<engine::WebView> m_page;
    engine::Handle<TouchCounterRecorder> m_touchCounter;
    engine::Handle<engine::SceneObject> m_background;
    engine::Handle<engine::SceneObject> m_wayOut;
    bool m_hasOpenedSincePress = false;
    /// In unscaled seconds; none until the player first presses the page.
    std::optional<double> m_pressedAt;
    static constexpr double PRESS_SECONDS = 1;
    /// Loads that have finished, and those that the stage asked for. A page that loads itself again and again would
    /// start its controls' timers over each time, and so never let the player out.
    int m_loadsFinished = 0;
    int m_loadsAsked = 1;
    static constexpr int MOST_LOADS_UNASKED = 3;
    /// A page that sends more in a second of real time floods the game: each message costs the main thread.
    static constexpr int MOST_MESSAGES_PER_SECOND = 500;
    double m_messagesSince = 0;
    int m_messagesCounted = 0;
    bool m_showDebugIDs = false;
};

}  // namespace VNXPromo::UI
