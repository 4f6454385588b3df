/*
 * Builds a stage's screen from prefabs around a picture that the subclass supplies. OnStart
 * creates the screen, its touch recorder, the picture and then the controls, whose events lead
 * back to the endings and links of the base stage. A stage with no picture, or with no timer, gets
 * a close button at once, so the player is not held. The recorder's data travels to the base class
 * in m_appAdData.
 */
#include "ads/xpromo/stages/screen_state.h"

#include "ads/xpromo/controls/buttons.h"
#include "ads/xpromo/controls/timers.h"
#include "ads/xpromo/controls/touch_counter_recorder.h"
#include "ads/xpromo/xpromo_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"

namespace VNXPromo::UI {

using namespace engine;
using DriverEvents = Events::XPromoDisplayDriverEvents;

namespace {

void StartCountdown(BaseTimerCount& countdown, int seconds) {
    countdown.SetTotalTime(seconds);
    countdown.StartTimer();
}

}  // namespace

XPromoScreenState::XPromoScreenState(const StageSetup& setup, bool hasCTA, std::string screenName)
    : XPromoState(setup, hasCTA), m_screenName(std::move(screenName)) {}

void XPromoScreenState::OnStart() {
    XPromoState::OnStart();
    CreateUI();
}

void XPromoScreenState::CreateUI() {
    m_videoStateGB = &CreateScreen(m_screenName);
    m_touchCounterRecorder = &m_videoStateGB->AddComponent<TouchCounterRecorder>();
    m_touchCounterRecorder->StartHeatMap(false);
    CreateBlackBackground(*m_videoStateGB);
    const bool hasPicture = CreatePicture(*m_videoStateGB);

    // The flag works in reverse here: the button is made when m_hasCTA is false, and none is added
    // when it is true.
    if (!m_hasCTA) CreateCTA();
    if (m_skipButtonTimer > 0) CreateSkipButton();
    if (m_closeButtonTimer > 0) CreateCloseButton();
    if (m_duration > 0) CreateDurationCounter();
    CreateAudioUI();
    CreateInfoUI();

    const bool hasTimer = m_skipButtonTimer > 0 || m_closeButtonTimer > 0 || m_duration > 0;
    if (!hasPicture || !hasTimer) OfferCloseAtOnce();
}

void XPromoScreenState::CreateCTA() {
    const Handle button = Instantiate("CTAButton", *m_videoStateGB).GetComponentInChildren<Button>();
    button->Clicked.Subscribe(this, [this] { OnUrlOpened(m_click_url, false); });
}

void XPromoScreenState::CreateSkipButton() {
    m_skipCounterController = Instantiate("SkipButton", *m_videoStateGB).GetComponent<SkipCounterController>();
    StartCountdown(*m_skipCounterController, m_skipButtonTimer);
    DriverEvents::OnSkipButtonPressedEvent.Subscribe(this, &XPromoState::OnSkipped);
}

void XPromoScreenState::CreateCloseButton() {
    m_closeCounterController = Instantiate("CloseButton", *m_videoStateGB).GetComponent<CloseCounterController>();
    StartCountdown(*m_closeCounterController, m_closeButtonTimer);
    DriverEvents::OnExitButtonPressedEvent.Subscribe(this, &XPromoState::OnExit);
}

void XPromoScreenState::OfferCloseAtOnce() {
    // A button that is already counting is kept: if it was set to 5 seconds, the countdown of 0
    // below replaces them. The image stage can get here after CreateUI, when its decoding fails.
    if (!m_closeCounterController) CreateCloseButton();
    StartCountdown(*m_closeCounterController, 0);
}

void XPromoScreenState::CreateAudioUI() {
    Instantiate("AudioButton", *m_videoStateGB);
}

void XPromoScreenState::CreateInfoUI() {
    const Handle info = Instantiate("InfoButton", *m_videoStateGB).GetComponent<InfoButtonController>();
    info->GetPolicyClickButton().Clicked.Subscribe(this, &XPromoState::GoToPrivateURL);
}

void XPromoScreenState::DestroyUI() {
    if (!m_videoStateGB) return;
    // The recorder sits on the screen object, so it is read before that is destroyed.
    m_appAdData = m_touchCounterRecorder->GetBase64();
    m_videoStateGB->DestroyNow();
}

void XPromoScreenState::OnUrlOpened(const std::string& url, bool isInfo) {
    // The base method passes m_appAdData to the delegate, so it is filled before that call.
    m_appAdData = m_touchCounterRecorder->GetBase64();
    m_touchCounterRecorder->StopHeatMap();
    XPromoState::OnUrlOpened(url, isInfo);
}

void XPromoScreenState::OnApplicationPause(bool paused) {
    XPromoState::OnApplicationPause(paused);
    if (!paused) m_touchCounterRecorder->ResetHeatMap();
    // A handle is null where the stage has no such button. The countdowns stand still while the
    // game is paused.
    if (m_closeCounterController) m_closeCounterController->EnableTimer(!paused);
    if (m_skipCounterController) m_skipCounterController->EnableTimer(!paused);
    EnableDurationCounter(!paused);
}

}  // namespace VNXPromo::UI
