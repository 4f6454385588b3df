/*
 * Runs one offer of reward buttons from Config to a single reward. Config stores the offer and
 * starts two delayed routines, one that shows a double or triple button and one for collect. A
 * press tells the owner first, then rewards at once for collect or asks for a video. The state
 * needed at the end of that video lives in a shared Offer, which the reward callback keeps alive.
 * A saved count per earnings type decides between double and triple.
 */
#include "gameplay_kit/earnings/video_earnings_buttons.h"

#include "core/ui/ui_animator.h"
#include "core/utils/time_utils.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "gameplay_kit/helpers/number_format.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "settings/document/upgrade_sections.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(VideoEarningsButtons);

namespace {

constexpr auto IGNORE_COUNT_KEY = "double_button_ignore_count";

// The integer division drops any part of a second, so a delay of two and a half seconds becomes 2.
float WholeSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / VNCore::Utils::TimeUtils::SECOND;
    return static_cast<float>(seconds);
}

}  // namespace

/// All that the end of a video needs, kept apart because the buttons may be gone by then.
struct VideoEarningsButtons::Offer {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int ignoreDoubleTargetShowTriple;
    bool resetDoubleIgnoreCount;
    VideoSuccess videoSuccess;
    bool tripleShown = false;
    bool rewarded = false;

    // Stored under the earnings type, so each type has its own count. It starts at 0 when nothing
    // has been saved.
    int IgnoreCount() const { return Vornel::GetInt(IGNORE_COUNT_KEY, 0, earningsType); }
    void ResetIgnoreCount() const { Vornel::SetInt(IGNORE_COUNT_KEY, 0, earningsType); }

    void Reward(ButtonTypePressed type) {
        // An offer pays once, however many callbacks still hold it; later calls end here.
        if (std::exchange(rewarded, true)) return;
        // Any reward other than the double's counts as passing the double over. This comes before
        // the reset below, so that when both apply the count ends at 0.
        if (type != ButtonTypePressed::DOUBLE) Vornel::IncrementAndSetInt(IGNORE_COUNT_KEY, earningsType);
        if (tripleShown && resetDoubleIgnoreCount) ResetIgnoreCount();
        // The enum's value serves as the multiplier, so TRIPLE passes 3. An empty callback is
        // skipped because calling one would throw.
        if (videoSuccess) videoSuccess(type, static_cast<int>(type));
    }
};

void VideoEarningsButtons::ButtonConfig::Describe(TypeBuilder<ButtonConfig>& type) {
    type.Field("anim", &ButtonConfig::m_anim)
        .Field("text", &ButtonConfig::m_text)
        .Field("button", &ButtonConfig::m_button)
        .Field("visual", &ButtonConfig::m_visual);
}

void VideoEarningsButtons::ButtonConfig::SetActive(bool active) const {
    if (m_visual) m_visual->SetActive(active);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(std::string text) const {
    if (m_text) m_text->SetText(std::move(text));
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    if (m_button) m_button->SetInteractable(interactable);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(std::string_view stateName) const {
    if (m_anim) m_anim->PlayAnimation(stateName);
}

void VideoEarningsButtons::Describe(TypeBuilder<VideoEarningsButtons>& type) {
    type.Field("collectButton", &VideoEarningsButtons::m_collectButton)
        .Field("doubleButton", &VideoEarningsButtons::m_doubleButton)
        .Field("tripleButton", &VideoEarningsButtons::m_tripleButton)
        .Action("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed)
        .Action("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed)
        .Action("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(std::int64_t amount, const Settings& settings, ButtonClicked onButtonClicked,
                                  VideoSuccess onVideoSuccess, bool forceTriple, Action onAdFailed,
                                  float claimDelayOverrideSeconds) {
    m_amount = amount;
    // The arguments fill the fields of Offer in the order they are declared, so a new field must
    // keep that order; tripleShown and rewarded take their defaults. A new Offer for each Config
    // leaves a video still running tied to the old one.
    m_offer = std::make_shared<Offer>(settings.adLocationDouble, settings.adLocationTriple, settings.earningsType,
                                      settings.ignoreDoubleTargetShowTriple, settings.resetDoubleIgnoreCount,
                                      std::move(onVideoSuccess));
    m_onButtonClicked = std::move(onButtonClicked);
    m_onAdFailed = std::move(onAdFailed);
    m_locked = false;

    // Stops routines waiting from an earlier Config, which would otherwise wake up and show
    // buttons for the new offer at the old delay.
    StopAllRoutines();
    StartRoutine(ShowVideoButton(WholeSeconds(settings.doubleTripleButtonDelayTime), forceTriple));
    // An override of 0 or less, such as the default -1, falls back to the delay in the settings.
    StartRoutine(ShowCollectButton(claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds
                                                                 : WholeSeconds(settings.collectButtonDelayTime)));
}

bool VideoEarningsButtons::HasInternetConnection() {
    return platform::Service<platform::Reachability>().IsReachable();
}

Routine VideoEarningsButtons::ShowVideoButton(float delay, bool forceTriple) {
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    co_await RealSeconds(delay);
    // The player may have collected, or the owner locked the row, during the delay. Leaving here
    // also keeps an offer nobody saw out of the offered count.
    if (m_locked || m_offer->rewarded) co_return;

    Vornel::IncreaseRewardAdOfferedCount();
    // With a target of 3 the triple appears once the count reaches 3; a target of 0 gives it from
    // the start. The choice is kept in the offer because Reward needs it later.
    m_offer->tripleShown = forceTriple || m_offer->IgnoreCount() >= m_offer->ignoreDoubleTargetShowTriple;
    if (m_offer->tripleShown) {
        Show(m_tripleButton, "Generic.TripleButton");
    } else {
        Show(m_doubleButton, "Generic.DoubleButton");
    }
}

Routine VideoEarningsButtons::ShowCollectButton(float delay) {
    // The label is set before the wait and again by Show, which picks up an amount changed by
    // UpdateAmount in between.
    m_collectButton.SetButtonText(Vornel::GetLocalisedText("Generic.CollectButton", {FormatMoney(m_amount)}));
    co_await RealSeconds(delay);
    Show(m_collectButton, "Generic.CollectButton");
}

void VideoEarningsButtons::Show(const ButtonConfig& button, std::string_view textKey) const {
    button.SetActive(true);
    button.SetButtonText(Vornel::GetLocalisedText(textKey, {FormatMoney(m_amount)}));
    button.SetButtonInteractable(true);
}

void VideoEarningsButtons::Press(ButtonTypePressed type) {
    // m_locked starts out true, so a press before the first Config returns here without touching
    // the null m_offer.
    if (m_locked || m_offer->rewarded) return;
    // Collect works offline. A failed check leaves the offer unused, so the player can press again
    // or collect instead.
    if (type != ButtonTypePressed::COLLECT && !HasInternetConnection()) {
        Vornel::ShowPopUpInfo();
        return;
    }

    // The callback may lock the row, close its owner or call Config again, so the offer is held
    // here first. A lock set by the callback does not stop this press, as the lock is tested only
    // above.
    const std::shared_ptr<Offer> offer = m_offer;
    // Called through a copy, so a callback that calls Config does not replace the function while
    // it is running.
    if (const ButtonClicked clicked = m_onButtonClicked) clicked(type);
    Vornel::PlayOneShotSFX(Vornel::Sounds().ButtonPositive);

    // Captures the offer and not this component, which may have gone when the video ends.
    const Action reward = [offer, type] { offer->Reward(type); };
    switch (type) {
        case ButtonTypePressed::COLLECT:
            reward();
            break;
        case ButtonTypePressed::DOUBLE:
            Vornel::ShowRewardAd(offer->adLocationDouble, reward, m_onAdFailed);
            break;
        case ButtonTypePressed::TRIPLE:
            Vornel::ShowRewardAd(offer->adLocationTriple, reward, m_onAdFailed);
            // Cleared as soon as the video has been asked for, without waiting for its outcome.
            offer->ResetIgnoreCount();
            break;
    }
}

}  // namespace VNGameplay
