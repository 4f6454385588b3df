#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/handle.h"

namespace engine {
class SceneObject;
class WebView;
}  // namespace engine

namespace VNXPromo::UI {

class DurationTimer;

struct StageSetup {
    /// Of the stage's file, which is cached.
    std::string url;
    /// In milliseconds; only whole seconds count, and less than one is no timer.
    int skipButtonTimer = 0;
    int closeButtonTimer = 0;
    int duration = 0;
    /// In milliseconds: how long after its own controls would have let the player out a page that hid them is covered
    /// by the game's own close.
    int wayOutGrace = 10'000;
    std::string clickUrl;
    std::string campaignID;
    std::string creativeID;
};

/// One screen of a promotional ad, with what every kind shares: its timers, the click-through page and the privacy
/// link. It is owned through a shared pointer, because it ends itself from its own methods.
class XPromoState : public engine::Tracked, public std::enable_shared_from_this<XPromoState> {
public:
    /// `appData` is the stage's heat map.
    struct IDelegate : engine::Tracked {
        virtual void OnStageSkipped(const std::string& appData) = 0;
        virtual void OnStageExit(const std::string& appData) = 0;
        virtual void OnUrlOpened(const std::string& appData) = 0;
        virtual void OnStageFailed() = 0;
    };

    /// With `hasCTA` the creative brings its own call to action.
    XPromoState(const StageSetup& setup, bool hasCTA);

    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }

    virtual void OnStart();
    virtual void OnPlay() {}
    /// Ends the whole ad.
    void OnExit() { End(Ending::EXIT); }
    /// Moves on to the next stage.
    void OnSkipped() { End(Ending::SKIP); }
    /// The call to action; or, with `isInfo`, a link that opens outside the game and counts as no click.
    virtual void OnUrlOpened(const std::string& url, bool isInfo);
    void GoToPrivateURL();

protected:
    /// A screen-filling canvas above all of the game's.
    static engine::SceneObject& CreateScreen(std::string name);
    /// A rectangle that fills its parent.
    static engine::SceneObject& CreateStretched(std::string name, engine::SceneObject& parent);
    static void CreateBlackBackground(engine::SceneObject& screen);
    /// From Prefabs/XPromo.
    static engine::SceneObject& Instantiate(std::string_view templateName, engine::SceneObject& parent);
    static engine::SceneObject& CoreCanvas();

    /// Gives the ad up, because the stage cannot be shown.
    void Fail(const std::string& why);
    /// Takes the stage off the screen as it ends. It has stopped listening by then.
    virtual void DestroyUI() = 0;
    virtual void OnApplicationPause(bool paused);

    /// "" when the file has gone from the cache.
    std::string CachedPath() const;
    /// It ends the stage as a skip does.
    void CreateDurationCounter();
    void EnableDurationCounter(bool running) const;
    bool IsClickThroughOpen() const { return static_cast<bool>(m_webView); }

    const bool m_hasCTA;
    /// In seconds.
    const int m_closeButtonTimer;
    const int m_duration;
    const int m_skipButtonTimer;
    /// Seconds after the page's own controls would have let the player out, at which the game's own close shows.
    const int m_wayOutGrace;
    std::string m_appAdData;
    const std::string m_click_url;
    const std::string m_url;
    const std::string m_campaignID;
    const std::string m_creativeID;

private:
    enum class Ending { EXIT, SKIP, FAILURE };

    void End(Ending ending);
    void UnsubscribeEvents() const;
    void OpenClickThrough(const std::string& url);
    engine::WebView& CreateWebView();
    void DestroyWebView();

    engine::Handle<DurationTimer> m_durationTimer;
    /// The click-through page.
    engine::Handle<engine::WebView> m_webView;
    engine::Handle<IDelegate> m_delegate;
};

}  // namespace VNXPromo::UI
