#pragma once

#include "ads/xpromo/stages/xpromo_state.h"

class TouchCounterRecorder;

namespace VNXPromo::UI {

class BaseTimerCount;

/// A stage that the game draws itself: a picture of some kind under the call to action, the countdowns, and the audio
/// and information buttons.
class XPromoScreenState : public XPromoState {
public:
    void OnStart() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

protected:
    XPromoScreenState(const StageSetup& setup, bool hasCTA, std::string screenName);

    /// False when there is nothing to show.
    virtual bool CreatePicture(engine::SceneObject& screen) = 0;
    /// For when nothing else would end the stage, or there is nothing to wait for.
    void OfferCloseAtOnce();

private:
    void CreateUI();
    void CreateCTA();
    void CreateSkipButton();
    void CreateCloseButton();
    void CreateAudioUI();
    void CreateInfoUI();
    void DestroyUI() override;
    void OnApplicationPause(bool paused) override;

    const std::string m_screenName;
    engine::Handle<engine::SceneObject> m_videoStateGB;
    engine::Handle<TouchCounterRecorder> m_touchCounterRecorder;
    engine::Handle<BaseTimerCount> m_closeCounterController;
    engine::Handle<BaseTimerCount> m_skipCounterController;
};

}  // namespace VNXPromo::UI
