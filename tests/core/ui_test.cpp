#include "ads/ad_events.h"
#include "ads/providers/ads_provider_base.h"
#include "core/core_test.h"
#include "core/events/core_events.h"
#include "core/input/vn_input.h"
#include "core/ui/connection_pop_ups.h"
#include "core/ui/idfa_pop_up.h"
#include "core/ui/pop_up_settings.h"
#include "core/ui/screen_manager.h"
#include "core/ui/small_widgets.h"
#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/sdl_window.h"
#include "platform/stand_ins/call_log.h"
#include "support/stand_in_ads.h"

namespace {

using namespace engine;
using namespace testing;
using namespace VNCore;
using namespace VNCore::UI;
using namespace VNUserInterface;
using drive::Look;
using VNAds::Ads::AdEvents;
using VNCore::Events::CoreEvents;

constexpr const char* INFO = "Prefabs/Popups/PopUpInfo";

struct CoreInterface : test::CoreTest {
    // Each call of the returned action adds one to the counter. It captures the fixture, so it
    // must not outlive the test.
    engine::Action Count() {
        return [this] { ++calls; };
    }

    // GoogleTest makes a new fixture for each test, so this starts at 0 every time.
    int calls = 0;
};

TEST_F(CoreInterface, APopUpClosesOnceAfterItsOutro) {
    BootAndLoad();
    // The handle turns false once the pop-up is destroyed, which a plain pointer could not show.
    Handle popUp = PopUpBase::ShowPopup<PopUpInfo>(INFO, Count());
    // Calling it twice must not double the record: exactly one "player_popup" is expected at the
    // end.
    popUp->CreateSchema();
    popUp->CreateSchema();
    // Three requests to close arrive in a row, and only the first may count. The callback waits
    // for the outro, and until then the pop-up still counts as active.
    Driver().Press("PopUpInfo.OnClosedPopUpPressed");
    popUp->OnClosedPopUpPressed();
    popUp->Close();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);

    Step(0.5);
    Pause();
    EXPECT_FALSE(popUp);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_THAT(Records("player_popup"),
                ElementsAre(AllOf(HasSubstr("\"VNCore.UI.PopUpInfo\""), HasSubstr("\"Close\""))));
}

TEST_F(CoreInterface, ASaveThatFailsInPlayIsToldOnceARunWithItsReason) {
    BootAndLoad();
    // From here on each disk operation fails as if the disk were full.
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON, ENOSPC);
    for (int save = 1; save <= 3; ++save) {
        Vornel::SetInt("stats_boot_count", save);
        Vornel::Save();
        Step(1);
    }
    // Three failed saves leave three log lines but only one pop-up.
    EXPECT_THAT(Look::Now().popups, ElementsAre("PopUpInfo"));
    EXPECT_THAT(Look::Now().texts, Contains("Your progress could not be saved: the disk is full"));
    EXPECT_THAT(TakeLog("preferences.json could not be written: the disk is full"), SizeIs(3));
    TakeLog();
}

TEST_F(CoreInterface, APopUpThatCannotPlayAnOutroClosesAtOnce) {
    BootAndLoad();
    // This template has no animation at all, and the next pop-up is switched off before it closes.
    // Neither can play an outro, so both callbacks have run before any time is stepped.
    PopUpBase::ShowPopup<PopUpInfo>(Template(R"({"rect": {}, "components": {"PopUpInfo": {}}})"), Count())->Close();
    auto* hidden = PopUpBase::ShowPopup<PopUpInfo>(INFO, Count());
    hidden->Object().SetActive(false);
    hidden->Close();
    EXPECT_EQ(calls, 2);

    // Destroying a pop-up without closing it runs no callback, which is why the count is still 2
    // below.
    PopUpBase::ShowPopup<PopUpInfo>(INFO, Count())->Object().Destroy();
    // An exception from the callback is logged and does not keep the pop-up in the active count.
    PopUpBase::ShowPopup<PopUpInfo>(INFO, [] { throw std::runtime_error("the callback broke"); })->Close();
    Step(0.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_THAT(TakeLog("the callback broke"), SizeIs(1));
}

TEST_F(CoreInterface, APopUpThatNeverOpenedLeavesNothingAndIsNotCounted) {
    BootAndLoad();
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpInfo>("Prefabs/Popups/Missing"), nullptr);
    // The prefab exists but holds another kind of pop-up. The result is null, and after a frame
    // the canvas has no child left over from the attempt.
    EXPECT_EQ(PopUpBase::ShowPopup<PopUpSettings>(INFO), nullptr);
    StepFrames();
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(Arbor::Core()->GetCanvas()->GetTransform().ChildCount(), 0);
}

TEST_F(CoreInterface, TheBackPressClosesOnlyALonePopUp) {
    BootAndLoad();
    auto* lower = PopUpBase::ShowPopup<PopUpInfo>(INFO);
    auto* upper = PopUpBase::ShowPopup<PopUpInfo>(INFO);
    // With two pop-ups open the back press closes neither, not even the upper one.
    CoreEvents::SendSystemBackPressedEvent();
    EXPECT_FALSE(lower->IsClosing() || upper->IsClosing());
    // DestroyNow takes the upper pop-up out of the count at once, so the next back press finds a
    // single one.
    upper->Object().DestroyNow();
    CoreEvents::SendSystemBackPressedEvent();
    EXPECT_TRUE(lower->IsClosing());
}

TEST_F(CoreInterface, OfflinePlayIsBlockedOnlyPastTheThresholdsAndUntilTheNetworkIsBack) {
    // Both thresholds are 1: the offline check still passes before the first recorded play and
    // fails after it.
    UseSettings(R"({"forceConnectionSettings": {"enabled": true, "showAfterXGames": 1, "showAfterXBoots": 1}})");
    BootAndLoad();
    SetReachable(false);
    EXPECT_TRUE(Vornel::CheckCanPlay(Count()));
    Vornel::RecordNewPlay();
    EXPECT_FALSE(Vornel::CheckCanPlay(Count()));
    EXPECT_THAT(NamedEvents("no_internet_connection"), SizeIs(1));

    // Neither the back press nor waiting removes this pop-up while the network is away.
    CoreEvents::SendSystemBackPressedEvent();
    Step(3);
    EXPECT_TRUE(Look::Now().HasPopUp("PopUpForceConnection"));

    SetReachable(true);
    // Once the network is back the pop-up goes by itself, without a press.
    Step(1.5);
    EXPECT_THAT(Look::Now().popups, IsEmpty());
    EXPECT_TRUE(Vornel::CheckCanPlay(Count()));
    // The action was passed to three checks, but it runs only for the one that was blocked, and
    // only once.
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreInterface, ARewardedVideoPaysOnlyWhenFinishedAndExplainsItsFailures) {
    int paid = 0;
    // The first callback pays the reward. The second releases the caller and runs once for each
    // request, whatever becomes of the video.
    const auto ask = [&] { Vornel::ShowRewardAd("test", [&] { ++paid; }, Count()); };
    // Waits until the localised explanation is on the screen, closes it and lets the outro end, so
    // the next request starts with no pop-up in the way.
    const auto dismiss = [&](std::string_view explanation) {
        EXPECT_TRUE(StepUntil([&] { return Look::Now().Shows(Vornel::GetLocalisedText(explanation)); })) << explanation;
        Driver().Press("PopUpInfo.OnClosedPopUpPressed");
        Step(0.5);
    };
    BootAndLoad();
    ask();
    EXPECT_EQ(calls, 1) << "the caller's buttons are released before any result";
    // A skipped video pays nothing; the one watched to its end pays once and shows no explanation.
    test::SkipVideo(Driver());
    EXPECT_EQ(paid, 0);
    ask();
    test::WatchAd(Driver());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);

    test::SetAdFault("rewardedVideo", "noFill");
    ask();
    dismiss("PopupNoConnection.NoAdToShow");
    ask();
    // The failure is reported while the network still counts as reachable, yet the player is told
    // of a missing connection.
    VNAds::Ads::AdsProviderBase::OnRewardedVideoAdShowFailed(520, "offline");
    dismiss("PopupNoConnection.NoConnection");
    SetReachable(false);
    ask();
    dismiss("PopupNoConnection.NoConnection");
    // Five requests were made in all, and only the second was paid.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(paid, 1);
}

TEST_F(CoreInterface, TheSettingsOpenMailAndOnlySafeLinks) {
    // A link with the file scheme must not reach the opener at all, so pressing the privacy button
    // leaves no call behind.
    UseSettings(R"({"gdpr": {"privacyPolicyLink": "file:///etc/passwd"}})");
    BootAndLoad();
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    Driver().Press("PopUpSettings.OnPrivacyPolicyPressed");
    Driver().Press("PopUpSettings.OnEmailPressed");
    // Without a network the mail button shows an information pop-up instead of opening a mail.
    SetReachable(false);
    Driver().Press("PopUpSettings.OnEmailPressed");

    const auto opened = platform::CallLog::Find("UrlOpener");
    // Three presses, one call: the first mail.
    ASSERT_THAT(opened, SizeIs(1));
    // Neither subject nor body may hold a raw space, plus or ampersand, so spaces have to appear
    // as %20.
    EXPECT_THAT(opened[0].args.at("url").As<std::string>(),
                MatchesRegex(R"(mailto:[^?]+\?subject=[^+ &]*%20Parade&body=[^+ &]*%3A%20[^%]+)"));
    EXPECT_TRUE(Look::Now().HasPopUp("PopUpInfo"));
}

// With no program for links, or one that finds nothing to open them with, the player is told, and given the address.
TEST_F(CoreInterface, ALinkThatNothingOpensIsToldWithItsAddress) {
    UseSettings(R"({"gdpr": {"privacyPolicyLink": "https://parade.example/privacy"}})");
    BootAndLoad();
    platform::Provide<platform::UrlOpener>(std::make_shared<platform::XdgUrlOpener>());
    const std::string helpless = DataFolder() + "/xdg-open";
    // This program can be found and started, but ends with a failure code.
    Disk().Replace(helpless, "#!/bin/sh\nexit 3\n");
    chmod(helpless.c_str(), S_IRWXU);
    const std::string told = "This link could not be opened. Its address is https://parade.example/privacy";
    const auto timesTold = [&] { return std::ranges::count(Look::Now().texts, told); };
    // The first search path holds no such program, and the second holds the one that fails. Both
    // must end in the same message.
    for (const std::string& path : {std::string("/nowhere"), DataFolder()}) {
        setenv("PATH", path.c_str(), 1);
        // The message is counted against this number, because text from the first round may still
        // be on the screen.
        const auto before = timesTold();
        PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
        Driver().Press("PopUpSettings.OnPrivacyPolicyPressed");
        // The opener's answer comes in real time, which stepping cannot hurry. The loop sleeps 10
        // ms a round, for at most 300 rounds or about 3 s, and ends as soon as the message
        // appears.
        for (int frame = 0; frame < 300 && timesTold() == before; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step(0.1);
        }
        EXPECT_EQ(timesTold(), before + 1) << path;
        EXPECT_THAT(TakeLog("no program could open the link"), SizeIs(1)) << path;
        Step(2);
    }
}

TEST_F(CoreInterface, TheSettingsOpenOneMailForADoubleTapAndAnotherLater) {
    BootAndLoad();
    PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    Driver().Press("PopUpSettings.OnEmailPressed");
    Driver().Press("PopUpSettings.OnEmailPressed");
    EXPECT_THAT(platform::CallLog::Find("UrlOpener"), SizeIs(1));
    // Two seconds later a press no longer counts as part of the double tap.
    Step(2);
    Driver().Press("PopUpSettings.OnEmailPressed");
    EXPECT_THAT(platform::CallLog::Find("UrlOpener"), SizeIs(2));
}

TEST_F(CoreInterface, TheTrackingPopUpRecordsItsAnswer) {
    BootAndLoad();
    PopUpBase::ShowPopup<VNIDFAPopUp>("Prefabs/Popups/PopUpIDFA")->Init(false);
    Driver().Press("VNIDFAPopUp.OnDeclinePressed");
    EXPECT_THAT(Records("VNCore.VNIDFAPopUp"), ElementsAre(AllOf(HasSubstr("\"reject\""), HasSubstr("value\":1"))));
}

TEST_F(CoreInterface, TheInputGateIsShutDuringAdsAndBlockingPopUps) {
    BootAndLoad();
    PointerDown({5, 5});
    EXPECT_TRUE(VNInput::GetMouseButton(0));
    // The press is being held, so it does not read as newly made. Buttons that are not down, or do
    // not exist, read as up.
    EXPECT_FALSE(VNInput::GetMouseButtonDown(0) || VNInput::GetMouseButton(1) || VNInput::GetMouseButton(-1));

    // An information pop-up leaves the input open, whereas the settings shut it until they are
    // destroyed.
    Vornel::ShowPopUpInfo();
    EXPECT_TRUE(VNInput::GetMouseButton(0));
    auto* settings = PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
    EXPECT_FALSE(VNInput::GetMouseButton(0));
    settings->Object().DestroyNow();
    EXPECT_TRUE(VNInput::GetMouseButton(0));

    AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(VNInput::GetMouseButton(0));
    // A failed ad gives the input back at once, with no frame in between.
    AdEvents::SendAdFailedShowEvent();
    EXPECT_TRUE(VNInput::GetMouseButton(0));
    AdEvents::SendAdShownEvent("test");
    StepFrames();
    // After an ad that was shown, unlike after a failed one, the held press still reads as up a
    // frame later.
    EXPECT_FALSE(VNInput::GetMouseButton(0));
}

TEST_F(CoreInterface, OnlyTheTopScreenIsOnAndBadRequestsChangeNothing) {
    BootAndLoad();
    auto& screens = ScreenManager::Instance();
    screens.SetRootCanvas(Arbor::Core()->GetCanvas());
    EXPECT_EQ(screens.GetCanvasRefResolution(), Vec2(540, 960));
    const auto model = Template(R"({"rect": {}, "components": {"Screen": {}}})");

    screens.PopScreen();
    // This screen becomes the lowest of the stack, at level 0, with the next two at levels 1 and
    // 2.
    const Handle bottom = screens.ReplaceScreen(model);
    const Handle middle = screens.PushScreen(model);
    const Handle top = screens.PushScreen(model, true);
    // The extra argument puts the new screen behind the others in drawing order, though it is
    // still the top of the stack and the only one switched on.
    EXPECT_LT(top->GetTransform().SiblingIndex(), middle->GetTransform().SiblingIndex());
    EXPECT_FALSE(bottom->IsActiveAndEnabled() || middle->IsActiveAndEnabled());

    // One prefab is missing and the other has no screen in it. Both give null, and the top screen
    // stays as it was.
    EXPECT_EQ(screens.ReplaceScreen("Prefabs/Missing"), nullptr);
    EXPECT_EQ(screens.ReplaceScreen(INFO), nullptr);
    EXPECT_TRUE(top->IsActiveAndEnabled());

    // Replacing level 1 takes away the middle screen and also the top one above it. The back press
    // then removes the replacement, which leaves only the bottom screen, switched on again.
    screens.ReplaceScreenAtStackLevel(model, 1)->OnBackPressed();
    StepFrames();
    EXPECT_FALSE(middle || top);
    EXPECT_EQ(screens.GetScreenStackCount(), 1);
    EXPECT_TRUE(bottom->IsActiveAndEnabled());
}

// One object at x = 10 with a state for each case: "Hidden" is known to the controller but not
// listed for the UI animator, "Empty" has no length, "Lead" passes on to "Long" after 0.2 s, and
// "Slide" moves by 2 relative to where the object stands.
constexpr const char* ANIMATED = R"({"position": [10, 0, 0], "components": {
    "Animator": {"controller": {"states": {
        "Long": {"length": 1}, "Empty": {}, "Hidden": {"length": 1},
        "Lead": {"length": 0.2, "next": "Long"},
        "Slide": {"tracks": {"position": [[0, [0, 0, 0]], [1, [2, 0, 0]]]}}}}},
    "UIAnimator": {"animStates": ["Long", "Empty", "Lead", {"animationName": "Slide", "isPositionRelative": true}]}}})";

TEST_F(CoreInterface, AnAnimationCallsBackOnceWhenItEndsOrIsLeft) {
    auto& animator = *Template(ANIMATED)->Instantiate<UIAnimator>();
    EXPECT_FALSE(animator.PlayAnimation("Hidden", Count()));

    // Another animation takes over before this one ends, and the callback given here must then
    // never run.
    animator.PlayAnimation("Long", [] { ADD_FAILURE(); });
    Step(0.5);
    EXPECT_FALSE(animator.PlayAnimation("Long", Count(), 0, true));
    animator.PlayAnimation("Empty", Count());
    StepFrames(2);
    // Two counted callbacks were handed in, one of them with a request that was turned down, and
    // together they add only one.
    EXPECT_EQ(calls, 1);

    // At 0.3 s "Lead" has given way to "Long", which counts as its end. When "Long" itself ends
    // during the 2 s step, nothing more is called.
    animator.PlayAnimation("Lead", Count());
    Step(0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(animator.GetCurrentAnim(), "Long");
    Step(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreInterface, AStateStartsAtItsStartTimeWhetherOrNotItFadesIn) {
    for (const float fade : {0.0f, 0.25f}) {
        auto& animator = *Template(ANIMATED)->Instantiate<UIAnimator>();
        const int before = calls;
        // Starting at 0.6 of a clip of 1 s leaves 0.4 s: not over after 0.3 s, over after 0.5 s.
        // The fade must not lengthen that.
        ASSERT_TRUE(animator.PlayAnimation("Long", Count(), 0.6f, false, fade));
        EXPECT_NEAR(animator.GetAnimator()->CurrentState().normalisedTime, 0.6, 1e-3) << fade;
        Step(0.3);
        EXPECT_EQ(calls, before) << fade;
        Step(0.2);
        EXPECT_EQ(calls, before + 1) << "the rest of the clip takes 0.4 s, with a fade of " << fade;
    }
}

TEST_F(CoreInterface, AnAnimationMovesFromWhereTheObjectStoodAndGoesOnAfterBeingOff) {
    auto& animator = *Template(ANIMATED)->Instantiate<UIAnimator>();
    animator.PlayAnimation("Slide", Count());
    Step(0.5);
    // Half of the way from 10 to 12.
    EXPECT_NEAR(animator.GetTransform().LocalPosition().x, 11, 0.1);

    animator.Object().SetActive(false);
    // Time spent switched off does not count. The clip has run 0.5 s, then reaches 0.9 s without
    // ending, and passes 1 s with the last step.
    Step(2);
    animator.Object().SetActive(true);
    Step(0.4);
    EXPECT_EQ(calls, 0);
    Step(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(animator.GetTransform().LocalPosition().x, 12);
}

TEST_F(CoreInterface, SpinnersAndPausesCount) {
    for (const char* json : {R"({"components": {"LoadingSpinnerWidget": {}}})",
                             R"({"active": false, "components": {"LoadingSpinnerWidget": {}}})"}) {
        auto& spinner = *Template(json)->Instantiate<LoadingSpinnerWidget>();
        EXPECT_FALSE(spinner.IsActiveAndEnabled());
        // A removal with no request open must not push the count below zero. If it did, -1 + 2 - 1
        // would give 0 and the spinner would be off at the next check.
        spinner.RemoveRequest();
        spinner.AddRequest();
        spinner.AddRequest();
        spinner.RemoveRequest();
        EXPECT_TRUE(spinner.IsActiveAndEnabled());
        spinner.RemoveRequest();
        EXPECT_FALSE(spinner.IsActiveAndEnabled());
    }

    SceneObject& object = SceneObject::Create("Pauses");
    object.AddComponent<PauseTimeScale>();
    // One of two pauses is gone, but the time stays stopped until the last is destroyed with its
    // object.
    object.AddComponent<PauseTimeScale>().DestroyNow();
    EXPECT_EQ(Time::Scale(), 0);
    object.DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
}

struct NotchedPhone : test::FrameworkTest {
    // The width is twice the 540 of the canvas's reference, so two pixels make one canvas unit.
    NotchedPhone() { m_setup.size = {1080, 2000}; }
};

TEST_F(NotchedPhone, TheCoreCanvasKeepsToTheSafeArea) {
    Driver().Window().SetSafeInsets(100, 40);
    StepFrames(5);
    const RectTransform& rect = Arbor::Core()->GetCanvas()->GetRect();
    // The insets of 100 and 40 pixels become 50 units at the top, negative because they are
    // measured inwards, and 20 at the bottom.
    EXPECT_EQ(rect.OffsetMin(), Vec2(0, 20));
    EXPECT_EQ(rect.OffsetMax(), Vec2(0, -50));
}

}  // namespace
