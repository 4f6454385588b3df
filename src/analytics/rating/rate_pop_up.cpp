/*
 * Runs the rating prompt from the first star to the store page or the feedback mail. A star press
 * stores the rating, restarts the star animation and picks the text. A high rating shows the
 * confirm button at once, a low one after a wait, and showing the button fixes the rating and
 * reports it. Confirming then leads to the mail or the store by that same rating. After the mail
 * the pop-up closes directly, but after the store it stays locked until the application's next
 * pause callback.
 */
#include "analytics/rating/rate_pop_up.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "backend/server_access.h"
#include "core/audio/audio_access.h"
#include "core/ui/ui_animator.h"
#include "core/utils/encoding.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

using namespace engine;

namespace VNRating::UI {

using VNCore::Arbor;
namespace Sections = VNGameSettings::Sections;

PARADE_COMPONENT(RatePopUp);

namespace {

constexpr auto TEXT_TITLE = "RatingWidget.Title";
constexpr auto TEXT_GAMENAME = "Generic.GameName";
constexpr auto TEXT_PLEASERATE = "RatingWidget.PleaseRate";
constexpr auto TEXT_FEEDBACK = "RatingWidget.Feedback";
constexpr auto TEXT_RATE = "RatingWidget.Rate";
constexpr auto RATING_LOW = "RatingWidget.Low";
constexpr auto RATING_HIGH = "RatingWidget.HighPrize";
constexpr auto ANIM_EMPTY = "Empty";
constexpr auto ANIM_FILLEDIN = "FilledIn";
constexpr float STAR_DELAY = 0.1f;
constexpr float SHOW_BUTTON_DELAY = 1.5f;

// The game name is itself a localised text, looked up first and then inserted into the text of the
// given key.
std::string WithGameName(std::string_view key) {
    return Vornel::GetLocalisedText(key, {Vornel::GetLocalisedText(TEXT_GAMENAME)});
}

std::string FeedbackMailUrl() {
    // The body carries the player id, so that a mail can be matched to its player.
    return VNCore::Utils::MailtoUrl(WithGameName("Feedback.EmailRecipient"), WithGameName("Feedback.EmailSubject"),
                                    Vornel::GetLocalisedText("Feedback.EmailBody", {Arbor::Server()->GetPlayerID()}));
}

// False when the settings have no links or the page did not open. OnConfirmPressed relies on this
// to avoid locking the input with no store in front.
bool OpenStorePage() {
    const auto links = Sections::Find(&Sections::Document::links);
    return links && platform::OpenUrl(links->StorePage());
}

}  // namespace

void RatePopUp::Describe(TypeBuilder<RatePopUp>& type) {
    type.Base<PopUpBase>()
        .Field("stars", &RatePopUp::m_stars)
        .Field("title", &RatePopUp::m_title)
        .Field("content", &RatePopUp::m_content)
        .Field("buttonText", &RatePopUp::m_buttonText)
        .Field("button", &RatePopUp::m_button)
        .Field("lockInputLayer", &RatePopUp::m_lockInputLayer)
        .Action("OnConfirmPressed", &RatePopUp::OnConfirmPressed)
        .Action("OnNotNowPressed", &RatePopUp::OnNotNowPressed)
        .Action("OpenReviewPage", &RatePopUp::OpenReviewPage);
}

void RatePopUp::OnCreate() {
    // The schema must come first, as the loop below needs the described star handles.
    CreateSchema();
    int number = 0;
    for (const auto& star : m_stars) {
        // The counter rises as each handler is built and is captured by copy, so the first star
        // keeps 1 and the second keeps 2.
        star->Object().GetComponent<Button>()->Clicked.Subscribe(this,
                                                                 [this, number = ++number] { OnStarPressed(number); });
    }
}

void RatePopUp::OnStart() {
    m_title->SetText(WithGameName(TEXT_TITLE));
    m_content->SetKey(TEXT_PLEASERATE);
    // Hidden until ShowButton, so there is nothing to confirm before a rating is fixed.
    m_button->Object().SetActive(false);
}

// Acts only after the store was opened, and then on the first callback, whichever way the flag
// points. Any other pause leaves the pop-up as it is.
void RatePopUp::OnApplicationPause(bool /*paused*/) {
    if (!m_leftFeedback) return;
    m_lockInputLayer->SetActive(false);
    Close();
}

void RatePopUp::OnStarPressed(int number) {
    // After a high rating this blocks the next press at once. After a low one, presses still count
    // until the feedback button appears.
    if (m_rated) return;
    Arbor::Audio()->PlayButtonNegative();
    m_rating = number;
    FillStars();

    // Cancels the wait of an earlier low press. With 2 stars at 0 s and 1 star at 1 s, the button
    // appears at 2.5 s, not 1.5 s; without this, the old wait would fix the rating early.
    m_showButtonsCoroutine.Stop();
    if (IsLowRating()) {
        m_content->SetKey(RATING_LOW);
        m_showButtonsCoroutine = StartRoutine(ShowFeedbackButtonLater());
    } else {
        m_content->SetKey(RATING_HIGH);
        ShowButton(TEXT_RATE);
    }
}

void RatePopUp::OnConfirmPressed() {
    if (IsClosing()) return;
    Arbor::Audio()->PlayButtonNegative();

    if (!platform::Service<platform::Reachability>().IsReachable()) {
        // The pop-up stays open here, so the player can confirm again once the network is back.
        Arbor::Core()->ShowPopUpInfo();
    } else if (IsLowRating()) {
        platform::OpenUrl(FeedbackMailUrl());
        CloseAs("Leave Feedback");
    } else if (OpenStorePage()) {
        // The pause that the store brings lifts the lock.
        m_lockInputLayer->SetActive(true);
        m_leftFeedback = true;
    } else {
        // With no store page opened no pause is to be expected, so the pop-up closes by itself.
        Close();
    }
}

void RatePopUp::OnNotNowPressed() {
    Arbor::Audio()->PlayButtonNegative();
    CloseAs("Not Now");
}

// Opens the store whatever the rating is, and leaves the pop-up open and unlocked.
void RatePopUp::OpenReviewPage() {
    OpenStorePage();
}

void RatePopUp::FillStars() {
    // Emptying all stars first clears those left over from a higher earlier choice. A rating of 3
    // then fills indices 0, 1 and 2 after 0, 0.1 and 0.2 s.
    for (const auto& star : m_stars) star->PlayAnimation(ANIM_EMPTY);
    for (std::size_t index = 0; index < m_stars.size() && std::cmp_less(index, m_rating); ++index) {
        StartRoutine(FillStar(index));
    }
}

Routine RatePopUp::FillStar(std::size_t index) {
    co_await RealSeconds(static_cast<float>(index) * STAR_DELAY);
    // The player may have chosen fewer stars meanwhile.
    if (std::cmp_less(index, m_rating)) m_stars[index]->PlayAnimation(ANIM_FILLEDIN);
}

// The wait lets a player who missed a star press another.
Routine RatePopUp::ShowFeedbackButtonLater() {
    co_await RealSeconds(SHOW_BUTTON_DELAY);
    ShowButton(TEXT_FEEDBACK);
}

void RatePopUp::ShowButton(const char* textKey) {
    m_buttonText->SetKey(textKey);
    m_button->Object().SetActive(true);
    // Closes the rating to further presses. As the rating can no longer change, the event below
    // carries the final value and is sent once per pop-up.
    m_rated = true;
    Arbor::Analytics()->SendEvent(VNAnalytics::Analytics::Events::RATE_US_PRESSED, "rating", std::to_string(m_rating));
}

bool RatePopUp::IsLowRating() const {
    // The threshold itself counts as high: with a threshold of 4, 3 stars lead to the mail and 4
    // to the store.
    return m_rating < Sections::Get(&Sections::Document::ratingsSettings)->ratingReviewThreshold;
}

}  // namespace VNRating::UI
