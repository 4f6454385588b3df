/*
 * Runs the verdict at the end of a case: a wrong pick only brings up the offer of another try,
 * while a right one shows the pending reward, reveals its multiplier and pays it out. OnCreate
 * chooses between the double and the triple button from a stored count of plain collects. OnStart
 * then plays the verdict, animation events drive the reveal, and the collect methods lead through
 * an ad to AwardMoney. The sum itself lives in PendingReward; the screen keeps the count and a few
 * flags, of which m_paid lets a single award through.
 */
#include "game/screens/level_complete_screen.h"

#include <fmt/core.h>

#include <array>

#include "ads/cross_promotion/cross_promotion_access.h"
#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/director/game_manager.h"
#include "game/director/pending_reward.h"
#include "game/gameplay_events.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/hooks/interstitial_manager.h"
#include "game/hooks/project_analytics_handler.h"
#include "game/levels/level_data.h"
#include "game/lineup/suspect_manager.h"
#include "game/sketch/drawing_area.h"
#include "game/sketch/gpu_drawer.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/tweens/coroutine_utils.h"
#include "settings/sections.h"

using namespace engine;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr const char* ANIM_GUILTY = "Guilty";
constexpr const char* ANIM_PICKAGAINWIDGET = "PickAgainWidget";
constexpr const char* ANIM_LEVELCOMPLETE_LOOPINTRO = "LevelComplete-LoopIntro";
// The x3 and x5 here only name animations. The number that the player sees is text, written by
// PlayLevelCompleteIntro.
constexpr const char* ANIM_LEVELCOMPLETE_X3_LOOPINTRO = "LevelComplete-x3-LoopIntro";
constexpr const char* ANIM_LEVELCOMPLETE_X5_LOOPINTRO = "LevelComplete-x5-LoopIntro";

// Compared with the count as it stands when the screen opens. From 0, two plain collects store 1
// and then 2, so the third screen offers the triple.
constexpr int COLLECTS_BEFORE_TRIPLE = 2;

// The multiplier goes to PendingReward::Pay, and the name goes to analytics as the way in which
// the case was settled.
struct Award {
    const char* name;
    int multiplier;
};
/// By AwardType.
constexpr std::array AWARDS = {Award{"collect", 1}, Award{"double", 2}, Award{"triple", 3}};

}  // namespace

PARADE_COMPONENT(LevelCompleteScreen);

// Registers the members under string names. The actions have no direct caller in this class, so a
// search for calls will not show that they are in use.
void LevelCompleteScreen::Describe(TypeBuilder<LevelCompleteScreen>& type) {
    using Self = LevelCompleteScreen;
    type.Base<Screen>()
        .Field("sparkles", &Self::m_sparkles)
        .Field("starburst", &Self::m_starburst)
        .Field("earningText", &Self::m_earningText)
        .Field("caseTitle", &Self::m_caseTitle)
        .Field("claimButton", &Self::m_claimButton)
        .Field("doubleButton", &Self::m_doubleButton)
        .Field("tripleButton", &Self::m_tripleButton)
        .Field("crossPromoContainer", &Self::m_crossPromoContainer)
        .Field("multiplierParticle", &Self::m_multiplierParticle)
        .Field("multiplierNumber", &Self::m_multiplierNumber)
        .Field("multiplierKind", &Self::m_multiplierKind)
        .Action("Collect", &Self::Collect)
        .Action("CollectDouble", &Self::CollectDouble)
        .Action("CollectTriple", &Self::CollectTriple)
        .Action("PlayLevelCompleteIntro", &Self::PlayLevelCompleteIntro)
        .Action("UpdateTextToMultiplier", &Self::UpdateTextToMultiplier)
        .Action("AnimEvent_TriggerSparklesParticle", &Self::AnimEvent_TriggerSparklesParticle)
        .Action("AnimEvent_TriggerStarburstParticle", &Self::AnimEvent_TriggerStarburstParticle)
        .Action("AnimEvent_TriggerMultiplierParticle", &Self::AnimEvent_TriggerMultiplierParticle)
        .Action("AnimEvent_HidCharacter", &Self::AnimEvent_HidCharacter)
        .Action("AnimEvent_TriggerGuiltyHaptics", &Self::AnimEvent_TriggerGuiltyHaptics)
        .Action("AnimEvent_TriggerInnocentHaptics", &Self::AnimEvent_TriggerInnocentHaptics);
}

void LevelCompleteScreen::OnCreate() {
    GameplayEvents::SendLevelCompleteScreenOpen();
    // The plain collect starts hidden and comes back through ShowCollectButton after a delay,
    // while a video button is active from the start.
    m_claimButton->Object().SetActive(false);
    m_animator = Object().GetComponent<VNCore::UI::UIAnimator>();

    m_numTimesSkippedRV = Vornel::GetInt(BucketGameplay::SKIP_LEVEL_COMPLETE_MULTIPLIER, 0);
    const bool offerTriple = m_numTimesSkippedRV >= COLLECTS_BEFORE_TRIPLE;
    // A plain collect on this screen then stores 0, and the count starts again.
    if (offerTriple && !Sections::Gameplay()->levelCompleteAdPersistsWhenIgnored) m_numTimesSkippedRV = -1;
    // Exactly one of the two video buttons is active, so both calls must follow the same flag.
    m_tripleButton->Object().SetActive(offerTriple);
    m_doubleButton->Object().SetActive(!offerTriple);
}

// The level must not be null, since it is read at once. Without this call m_wasSpecialLevel stays
// false and OnStart leaves the case title as it is.
void LevelCompleteScreen::Init(Asset<LevelData> currentLevel) {
    m_currentLevelData = std::move(currentLevel);
    m_wasSpecialLevel = m_currentLevelData->Special();
    ProjectAnalyticsHandler::SendCalyxGameOver(ProjectAnalyticsHandler::Outcome::SUCCESS);
}

void LevelCompleteScreen::OnStart() {
    if (!GameManager::Instance().GetSuspectManager().Success()) {
        m_animator->PlayAnimation(ANIM_PICKAGAINWIDGET);
        Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
        return;
    }

    Vornel::TriggerHapticsBurst();
    // The first case comes without a file, and the player meets its title again at the prisoner's hearing.
    if (m_currentLevelData) m_caseTitle->SetText(m_currentLevelData->GetDescriptionText());
    // A special case's multiplier is in the reward already, but is still to be revealed.
    ShowEarnings(PendingReward::Amount() / (m_wasSpecialLevel ? PendingReward::SpecialCaseMultiplier() : 1));
    m_animator->PlayAnimation(ANIM_GUILTY, Bind(&LevelCompleteScreen::FinishedGuiltyAnim));
    // Both calls happen only after a right arrest; the early return above leaves the drawing alone
    // after a wrong one.
    DrawingArea::ResetDrawingArea();
    GPUDrawer::ReleaseTexture();
    // Counts the offer itself, once for each right verdict, whether or not the player goes on to
    // take the video.
    Vornel::IncreaseRewardAdOfferedCount();
}

void LevelCompleteScreen::OnDestroy() {
    GameplayEvents::SendLevelCompleteScreenClose();
}

// Writes the sum into the earnings text and into the labels of both video buttons. One of these
// buttons is inactive, hence the search that includes inactive objects; a button without a label
// is passed over. OnStart calls this with the sum before the special multiplier, and
// UpdateTextToMultiplier with the full one.
void LevelCompleteScreen::ShowEarnings(std::int64_t amount) const {
    const std::string money = VNGameplay::FormatMoney(amount);
    m_earningText->SetText(money);
    // After a special case's "x3" the player should see that a video multiplies the sum that it has already made.
    for (const auto& [button, key] :
         {std::pair{m_doubleButton, "Generic.DoubleButton"}, std::pair{m_tripleButton, "Generic.TripleButton"}}) {
        if (Text* label = button->Object().GetComponentInChildren<Text>(Inactive::INCLUDE)) {
            label->SetText(Vornel::GetLocalisedText(key, {money}));
        }
    }
}

// Reached from the end of the "Guilty" animation and from PlayLevelCompleteIntro, in either order.
// The exchange sets the flag and returns its old value, so the delay and the cross promotion start
// only on the first call.
void LevelCompleteScreen::FinishedGuiltyAnim() {
    if (std::exchange(m_guiltyAnimFinished, true)) return;
    // The setting is in milliseconds and the delay in seconds. The cast comes before the division
    // to keep the fraction: 2500 gives 2.5, not 2.
    const float delay = static_cast<float>(Sections::Gameplay()->timeBeforeCollectShown) / 1000;
    StartRoutine(VNGameplay::CoroutineUtils::Delay(delay, Bind(&LevelCompleteScreen::ShowCollectButton)));
    VNCore::Arbor::CrossPromotion()->TryShowCrossPromotionAmbient(*m_crossPromoContainer);
}

void LevelCompleteScreen::ShowCollectButton() {
    m_claimButton->Object().SetActive(true);
}

// Picks the reveal from two facts. An ordinary case without a subscription has no multiplier to
// show. An ordinary case with one shows x2, and a special case shows the special multiplier, with
// a subscription or without. The x5 animation needs both a special case and a subscription; the
// other two use the x3 one.
void LevelCompleteScreen::PlayLevelCompleteIntro() {
    // The reveal takes over from "Guilty", whose finished callback would then never run.
    FinishedGuiltyAnim();

    const bool subscribed = Vornel::GetSubscribed();
    if (!subscribed && !m_wasSpecialLevel) {
        m_animator->PlayAnimation(ANIM_LEVELCOMPLETE_LOOPINTRO);
        return;
    }
    m_multiplierNumber->SetText(
        fmt::format("x{}", m_wasSpecialLevel ? PendingReward::SpecialCaseMultiplier() : VIP_DOUBLE));
    m_multiplierKind->SetActive(m_wasSpecialLevel && !subscribed);
    m_animator->PlayAnimation(subscribed && m_wasSpecialLevel ? ANIM_LEVELCOMPLETE_X5_LOOPINTRO
                                                              : ANIM_LEVELCOMPLETE_X3_LOOPINTRO);
}

// For a subscriber on an ordinary case this changes the pending reward and not just the text: 100
// becomes 200, and a second call would double it again. A special case is left as it is, because
// its multiplier is already in the sum: with a multiplier of 3 and 300 pending, the text goes from
// 100 to 300.
void LevelCompleteScreen::UpdateTextToMultiplier() {
    if (!m_wasSpecialLevel && Vornel::GetSubscribed()) PendingReward::Multiply(VIP_DOUBLE);
    ShowEarnings(PendingReward::Amount());
}

void LevelCompleteScreen::Collect() {
    DisableClaimButtons();
    // The -1 that OnCreate may have set becomes 0 here. Saturation keeps a very long run of
    // collects at the largest int instead of overflowing.
    m_numTimesSkippedRV = SaturatingAdd(m_numTimesSkippedRV, 1);
    Vornel::SetInt(BucketGameplay::SKIP_LEVEL_COMPLETE_MULTIPLIER, m_numTimesSkippedRV);
    InterstitialManager::Instance().TryShowAd(AdLocations::Interstitial::LEVEL_COMPLETE,
                                              Guard([this] { AwardMoney(AwardType::COLLECT); }));
}

void LevelCompleteScreen::CollectDouble() {
    CollectForVideo(AwardType::DOUBLE, AdLocations::Reward::DOUBLE_MONEY);
}

void LevelCompleteScreen::CollectTriple() {
    CollectForVideo(AwardType::TRIPLE, AdLocations::Reward::TRIPLE_MONEY);
}

// The stored count goes to 0 as soon as a video is chosen, but the member keeps its value. If the
// video fails and the player then collects plainly, Collect stores the member plus one, as though
// no video had been tried.
void LevelCompleteScreen::CollectForVideo(AwardType award, const char* location) {
    DisableClaimButtons();
    Vornel::SetInt(BucketGameplay::SKIP_LEVEL_COMPLETE_MULTIPLIER, 0);
    Vornel::ShowRewardAd(location, Guard([this, award] { AwardMoney(award); }), Bind(&LevelCompleteScreen::AdFailed));
}

// Another choice may have paid by the time a video fails, and the buttons must then stay off.
void LevelCompleteScreen::AdFailed() {
    EnabledCollectButtons(!m_paid);
}

// Changes only whether the buttons respond, not whether they are shown, so a claim button still
// waiting for its delay and the video button not on offer stay hidden.
void LevelCompleteScreen::EnabledCollectButtons(bool enabled) {
    m_claimButton->SetInteractable(enabled);
    m_doubleButton->SetInteractable(enabled);
    m_tripleButton->SetInteractable(enabled);
}

// Plain collects and videos both end here. The first to arrive pays, and a later one returns
// before it can pay again or start the jail sequence twice.
void LevelCompleteScreen::AwardMoney(AwardType award) {
    // The buttons are live while a video is awaited, so two choices can be under way at once.
    if (std::exchange(m_paid, true)) return;
    DisableClaimButtons();

    // The enum value is the index, so AWARDS must keep the order of AwardType: TRIPLE is 2 and
    // finds the multiplier 3. A value without an entry makes at() throw.
    const auto& [name, multiplier] = AWARDS.at(static_cast<std::size_t>(award));
    const std::int64_t amount = PendingReward::Pay(multiplier, "level_complete");
    // The doubled or tripled sum is the player's now, and is not left to the next pause.
    Vornel::Save();
    ProjectAnalyticsHandler::SendPoliceArtistGameOverEvent(ProjectAnalyticsHandler::LEVEL_COMPLETE,
                                                           m_currentLevelData->name, static_cast<int>(amount), name);
    GameManager::Instance().DoJailSequence();
}

// Like the other two particle events, this switches its object on, and nothing in this class
// switches it off again.
void LevelCompleteScreen::AnimEvent_TriggerSparklesParticle() {
    m_sparkles->SetActive(true);
}

void LevelCompleteScreen::AnimEvent_TriggerStarburstParticle() {
    m_starburst->SetActive(true);
}

void LevelCompleteScreen::AnimEvent_TriggerMultiplierParticle() {
    m_multiplierParticle->SetActive(true);
}

void LevelCompleteScreen::AnimEvent_TriggerGuiltyHaptics() {
    Vornel::TriggerHapticsBurst();
}

void LevelCompleteScreen::AnimEvent_TriggerInnocentHaptics() {
    Vornel::TriggerHaptics(Vornel::HapticType::MEDIUM);
}
