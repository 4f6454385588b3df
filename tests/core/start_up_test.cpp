/*
 * Runs the framework from boot through pause, resume and quit on a simulated clock and disk, then
 * judges it by what it leaves behind: preferences, analytics records, log lines and logged
 * platform calls. One group of tests makes several launches over the same storage, so data written
 * by one launch is what the next one reads. The other group works inside a single launch, counting
 * how often the loading screen closes. Settings, stored values and reachability have to be put in
 * place before Boot(), because the boot acts on them.
 */
#include <fmt/format.h>

#include "core/bootstrap.h"
#include "core/core_test.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings.h"
#include "core/device/local_push_notification.h"
#include "core/events/core_events.h"
#include "core/events/game_core_events.h"
#include "core/game_core/game_core_access.h"
#include "core/haptics/haptics_access.h"
#include "core/ui/screen_manager.h"
#include "core/utils/compression.h"
#include "core/utils/digests.h"
#include "core/utils/vendor_id.h"
#include "core/vornel.h"
#include "economy/market_access.h"
#include "engine/render/rendering.h"
#include "engine/scene/describe.h"
#include "platform/device.h"
#include "platform/phone/native_messages.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"

namespace {

using namespace engine;
using namespace testing;
using namespace VNCore;
using platform::Service;
using Utils::JsonSerializer;
using VNCore::Events::CoreEvents;
using VNGameCore::Events::VNLoadEvents;
namespace CallLog = platform::CallLog;

// Dereferences without a check, so call it once a boot has got past its first module; when that
// module fails, GetUseStats() is null.
VNCore::Stats::UseStatsManager& UseStats() {
    return *Arbor::Core()->GetUseStats();
}

// Turning off startAtOnce lets each test make its own launches. Bodies given to LaunchFramework
// find the framework already booted, while those given to Launch call Boot() themselves and can
// inspect or alter storage first.
struct Restarts : test::FrameworkTest {
    Restarts() { m_setup.startAtOnce = false; }
};

TEST_F(Restarts, BootsAreCountedAndADamagedBucketIsTakenBackFromTheGenerationBefore) {
    LaunchFramework([&] {
        EXPECT_EQ(UseStats().GetNumberOfBootsThisVersion(), 0);
        Vornel::SetLong("simple_bank_money", 250);
    });
    Launch([&] {
        // Read before Boot(), so this is the record as the first launch left it, not one rewritten
        // by this launch.
        const VNCore::Value record =
            JsonSerializer::JsonDecode(Service<platform::Preferences>().GetString("BUCKET_USE_STATS"));
        ASSERT_TRUE(record.Is<Table>());
        const Table& members = *record.As<Table>();
        EXPECT_EQ(members.size(), 3u);
        EXPECT_TRUE(members.Get("version") == VNCore::Value("1.3.8.1767") &&
                    members.Get("compressed") == VNCore::Value(true));
        // The comma in the pattern pins the count to exactly 1; without it, 10 or 17 would match
        // too.
        EXPECT_THAT(Utils::Compression::DecompressStringGZip(*members.Get("data").As<std::string>()),
                    Optional(HasSubstr("\"stats_boot_count\":1,")));

        // 36 hours is one and a half days: the plain count cuts that to 1, while the count that
        // ignores the time of day gives 2. The install time must stay at the first launch although
        // the clock has moved.
        Clock().JumpEpoch(36 * Utils::TimeUtils::HOUR);
        Boot();
        EXPECT_EQ(UseStats().GetNumberOfBoots(), 2);
        EXPECT_EQ(UseStats().GetNumberOfBootsThisVersion(), 1);
        EXPECT_EQ(UseStats().GetInstallTime(), LAUNCH_EPOCH);
        EXPECT_EQ(UseStats().NumberOfDaysSinceInstall(), 1);
        EXPECT_EQ(UseStats().NumberOfDaysSinceInstallIgnoringTime(), 2);
        EXPECT_FALSE(UseStats().GetHasBeenUpdated());
    });
    Launch([&] {
        // The damage is done before Boot() so that loading meets it. The expected count of 2 tells
        // the outcomes apart: starting afresh would give 1, and reading the second launch's own
        // record would give 3.
        Service<platform::Preferences>().SetString("BUCKET_USE_STATS", R"({"compressed":true, "data":"H4sI"})");
        Boot();
        // The generation before counted the first boot; this one is the second.
        EXPECT_EQ(UseStats().GetNumberOfBoots(), 2);
        EXPECT_EQ(Vornel::GetLong("simple_bank_money", 0), 250);
    });
}

TEST_F(Restarts, StoragePermissionIsAskedOnceAndTheVendorIdIsKept) {
    // Steps two frames before looking, then expects the same id whatever the device reports. The
    // request count covers the current launch alone, which is why the second launch can expect 0.
    const auto expectRequests = [&](std::size_t count) {
        StepFrames(2);
        EXPECT_EQ(CallLog::Find("Permissions", "Request").size(), count);
        EXPECT_EQ(Utils::VendorID::get(), Utils::Encryption::CalculateMD5Hash("test-device"));
    };
    LaunchFramework([&] { expectRequests(1); });
    // With a different device id, a recomputed hash would change, so the match in the second
    // launch shows that the id came from storage.
    m_setup.device.uniqueId = "another-device";
    LaunchFramework([&] { expectRequests(0); });
}

TEST_F(Restarts, AFailedModuleCostsOnlyWhatComesAfterIt) {
    const std::string count = DataFolder() + "/modules";
    // The module count travels through a file instead of a captured variable, so the test does not
    // rely on sharing memory with the launch.
    LaunchFramework([&] { ASSERT_TRUE(Disk().Replace(count, std::to_string(Bootstrap::ModulesCreated()))); });
    const int modules = std::stoi(Disk().Read(count).value_or("0"));
    // A missing file reads as 0 and stops here; otherwise the loop below would run no rounds and
    // the test would pass without checking anything.
    ASSERT_GT(modules, 20);

    // Modules are numbered from 1, so the upper bound is inclusive. Each round gets a launch of
    // its own, and the failure must be arranged before Boot().
    for (int failing = 1; failing <= modules; ++failing) {
        SCOPED_TRACE(failing);
        Launch([&] {
            Bootstrap::FailModule(failing);
            Boot();
            // The word after the number keeps module 1 from matching module 11. Taking the line
            // here also clears it, so the check after Quit() sees later throws alone.
            EXPECT_THAT(TakeLog(" threw"), ElementsAre(HasSubstr(fmt::format("module {} of", failing))));
            // The failing module is included in the count and nothing after it is created, so boot
            // stops there instead of skipping ahead.
            EXPECT_EQ(Bootstrap::ModulesCreated(), failing);
            // The access points must exist however early the boot stopped, since callers go
            // through them without asking which modules arrived.
            ASSERT_TRUE(Arbor::Core() && Arbor::Server() && Arbor::Analytics() && Arbor::Ads() && Arbor::Market() &&
                        Arbor::Audio() && Arbor::Haptics() && Arbor::Localisation() && Arbor::CrossPromotion());
            if (failing == modules) EXPECT_NE(Arbor::Core()->GetUseStats(), nullptr) << "what came before works";
            if (failing == 1) EXPECT_EQ(Arbor::Core()->GetUseStats(), nullptr);
            EXPECT_FALSE(Arbor::Haptics()->GetEnabled()) << "what did not come reads as absent";
            // From here a whole life is played on the partial framework: frames, pause, resume,
            // writes and a purchase. Calls that reach an absent module have to do nothing instead
            // of throwing.
            StepFrames(5);
            Pause();
            Resume();
            StepFrames(5);
            Vornel::SetInt("stats_boot_count", 5);
            Vornel::TriggerHaptics(Vornel::HapticType::LIGHT);
            Arbor::Market()->DoCurrencyTransaction("coin", 5, std::nullopt);
            Quit();
            EXPECT_THAT(TakeLog(" threw"), IsEmpty());
        });
    }
}

/// Stands for the game's splash: a blocker that leaves as early as anything can.
struct EarlyBlocker : Component {
    // Registration needs Arbor::GameCore() at creation. The scene that uses this type therefore
    // keeps its object inactive and names it in sceneExecutionOrder, leaving Bootstrap to bring it
    // in.
    void OnCreate() override { Arbor::GameCore()->RegisterObject(this); }
    void OnStart() override { Arbor::GameCore()->UnregisterObject(this); }
};

PARADE_COMPONENT(EarlyBlocker);

// Subscribes in the constructor, ahead of any Boot() in a test body, so a closing that happens
// during boot is counted as well.
struct StartUp : test::CoreTest {
    StartUp() {
        VNLoadEvents::LoadScreenClosedEvent.Subscribe(&lifetime, [this] { ++closings; });
    }

    Tracked lifetime;
    int closings = 0;
};

TEST_F(StartUp, OfflineTheLoadingScreenWaitsItsTimeEvenIfTheGameIsReady) {
    SetReachable(false);
    Boot(R"("components": {"Bootstrap": {"sceneExecutionOrder": ["Game"]}},
            "children": [{"name": "Game", "active": false, "components": {"EarlyBlocker": {}}}])");
    EXPECT_NE(FindComponent<EarlyBlocker>(), nullptr);

    // A stall counts as one short frame.
    Clock().Advance(5);
    // The wait ends between 2.4 and 2.6 seconds of frame time. Had the five-second stall counted
    // in full, the screen would already be closed here.
    Step(2.4);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(drive::Look::Now().Shows(Vornel::GetLocalisedText("LoadingScreen.Loading")));

    Step(0.2);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(drive::Look::Now().texts, IsEmpty());
    EXPECT_THAT(Records("game_loaded"), SizeIs(1));
}

TEST_F(StartUp, OnALaterBootAWaitOfNoTimeEndsOnTheFirstFrame) {
    // A stored count of 1 makes the coming boot the second, which selects
    // timeoutOnSubsequentBoots. The plain key is enough; no compressed bucket is needed.
    Service<platform::Preferences>().SetInt("stats_boot_count", 1);
    UseSettings(R"({"loadGameSettings": {"timeoutOnSubsequentBoots": 0}})");
    SetReachable(false);
    Boot();
    StepFrames();
    EXPECT_EQ(closings, 1);
}

/// A later boot whose settings wait ends after a tenth of a second, drawn frame by frame while `drawing` holds.
struct DrawnStartUp : StartUp {
    void SetUp() override {
        StartUp::SetUp();
        Service<platform::Preferences>().SetInt("stats_boot_count", 1);
        UseSettings(R"({"loadGameSettings": {"timeoutOnSubsequentBoots": 100}})");
        SetReachable(false);
        Boot();
        // Updating and drawing are split so that a test can stop the drawing while frames and time
        // go on. Frames are counted from this point, after Boot().
        Driver().SetFrameRunner([this](app::Application& application) {
            application.RunFrame(Engine::Draw::NO);
            if (!drawing) return;
            Rendering::DrawFrame();
            ++drawn;
        });
    }

    // The game_loaded record marks the end of the settings wait, not the closing of the screen,
    // which may come later. Gives up after one second.
    bool SettingsWaitEnds() {
        return StepUntil([&] { return !Records("game_loaded").empty(); }, 1);
    }

    bool drawing = true;
    int drawn = 0;
};

TEST_F(DrawnStartUp, TheLoadingScreenStaysUntilTheRendererHasWarmedUp) {
    ASSERT_TRUE(SettingsWaitEnds());
    const int settingsFrames = drawn;
    EXPECT_TRUE(Rendering::IsWarmingUp());
    EXPECT_EQ(closings, 0);

    ASSERT_TRUE(StepUntil([&] { return closings == 1; }, 5));
    EXPECT_FALSE(Rendering::IsWarmingUp());
    // More than ten further drawn frames show that the warm-up held the screen, not the
    // tenth-of-a-second wait.
    EXPECT_GT(drawn, settingsFrames + 10);
}

TEST_F(DrawnStartUp, AWarmUpThatStopsBeingDrawnHoldsNothing) {
    StepFrames(3);
    ASSERT_TRUE(Rendering::IsWarmingUp());
    // The warm-up is now begun but can no longer progress by drawing. It must be given up once the
    // settings wait ends, or the loading screen would stay for good.
    drawing = false;
    ASSERT_TRUE(SettingsWaitEnds());
    StepFrames();
    EXPECT_FALSE(Rendering::IsWarmingUp());
    EXPECT_EQ(closings, 1);
}

TEST_F(StartUp, SettingsEndTheWaitButTheLastBlockerClosesTheScreen) {
    Boot();
    Arbor::GameCore()->RegisterObject(this);
    // The same object registers twice, yet one UnregisterObject call releases it: blockers are
    // kept by identity, not counted. With a count, one would remain and the screen would not
    // close.
    Arbor::GameCore()->RegisterObject(this);
    ASSERT_TRUE(StepUntil([&] { return !Records("game_loaded").empty(); }, 2));
    EXPECT_EQ(closings, 0);
    Arbor::GameCore()->UnregisterObject(this);
    Step(3);
    EXPECT_EQ(closings, 1);
}

TEST_F(StartUp, ASecondBootstrapRemovesItself) {
    int completions = 0;
    CoreEvents::OnIDFACompleted.Subscribe(&lifetime, [&] { ++completions; });
    Boot();
    const Canvas* canvas = Arbor::Core()->GetCanvas();
    Boot();
    StepFrames();
    Pause();

    // The unchanged canvas shows that the first bootstrap is the survivor. One boot and one
    // completion show that the second did not repeat that work before leaving.
    EXPECT_THAT(FindComponents<Bootstrap>(), SizeIs(1));
    EXPECT_EQ(Arbor::Core()->GetCanvas(), canvas);
    EXPECT_EQ(UseStats().GetNumberOfBoots(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StartUp, ItRunsWithoutItsOptionalInterfaces) {
    Boot(R"("components": {"Bootstrap": {"inputInterface": null, "audioInterface": null, "coreUIInterface": null}})");
    // The pointer really is down, so the false below comes from the absent input interface and not
    // from a lack of input.
    PointerDown({10, 10});
    EXPECT_FALSE(Arbor::Core()->GetMouseButton(0));
    Vornel::PlaySFX(Vornel::Sounds().ButtonPositive);
    Vornel::ShowPopUpInfo();
    EXPECT_THAT(drive::Look::Now().texts, IsEmpty());
}

TEST_F(StartUp, PausingSavesBetweenTheTwoNoticesAndSchedulesReminders) {
    UseSettings(R"({"pushNotificationInfos": [
        {"timeInMilliSeconds": 0, "title": "PushMessage.Title2", "message": "PushMessage.Body2"},
        {"timeInMilliSeconds": 1999, "title": "PushMessage.Title1", "message": "No.Such"}]})");
    Boot();
    // Starting at -1 separates a notice that never came from one that found nothing saved, which
    // would give 0.
    int onDisk = -1;
    // The callback below writes to a local variable, so it is tied to an owner that dies with the
    // test body. Declared after onDisk, this is destroyed first; the fixture's lifetime would
    // outlast both.
    const engine::Tracked untilTestEnds;
    CoreEvents::highPriorityOnApplicationPause.Subscribe(&lifetime, [](bool) { Vornel::SetInt("ads_watched", 3); });
    CoreEvents::lowPriorityOnApplicationPause.Subscribe(&untilTestEnds, [&](bool) {
        // Opens the file afresh, because the running service would also show values not yet
        // written to disk.
        onDisk = platform::Preferences(Disk(), DataFolder() + "/preferences.json").HasKey("BUCKET_ADS");
    });
    // Drops the calls logged during boot, so the searches below count what the pause and resume
    // do.
    CallLog::Take();

    Pause();
    EXPECT_EQ(onDisk, 1);
    const auto scheduled = CallLog::Find("Notifications");
    // The entry with a time of 0 is not scheduled. The other is cut to whole seconds, 1999 / 1000
    // = 1, and its unknown message key still yields a reminder, with the placeholder as its body.
    ASSERT_THAT(scheduled, SizeIs(1));
    EXPECT_EQ(scheduled[0].args.at("delaySeconds"), 1);
    EXPECT_EQ(scheduled[0].args.at("title"), Vornel::GetLocalisedText("PushMessage.Title1"));
    EXPECT_EQ(scheduled[0].args.at("body"), "-KEY NOT FOUND-");

    Resume();
    EXPECT_THAT(CallLog::Find("Notifications", "CancelAll"), SizeIs(1));
}

TEST_F(StartUp, APauseSchedulesNoMoreRemindersThanAPhoneKeeps) {
    std::string infos;
    // Each entry is due in a day (86400000 ms) and would be valid by itself, so the limit alone
    // cuts the list. Doubled braces are fmt's escape for single ones.
    for (int reminder = 0; reminder < 100'000; ++reminder) {
        infos += fmt::format(R"({}{{"timeInMilliSeconds": 86400000, "title": "PushMessage.Title1", "message": "x"}})",
                             infos.empty() ? "" : ",");
    }
    UseSettings(R"({"pushNotificationInfos": [)" + infos + "]}");
    Boot();
    CallLog::Take();

    Pause();
    EXPECT_THAT(CallLog::Find("Notifications", "Schedule"), SizeIs(Utils::LocalPushNotification::MOST_SCHEDULED));
    // One line reports the whole excess; a line for each dropped reminder would flood the log with
    // 99936 of them.
    EXPECT_THAT(TakeLog("the settings ask for 100000 reminders; only the first 64 are scheduled"), SizeIs(1));
}

TEST_F(StartUp, QuittingSavesBetweenTheTwoQuitNotices) {
    Boot();
    const auto adsOnDisk = [&] {
        return platform::Preferences(Disk(), DataFolder() + "/preferences.json").HasKey("BUCKET_ADS");
    };
    // Both flags start at the opposite of what is expected, so a notice that never arrives fails
    // the test.
    bool savedBeforeHighNotice = true;
    bool savedBeforeLowNotice = false;
    CoreEvents::highPriorityOnApplicationQuit.Subscribe(&lifetime, [&] {
        // Looks at the disk before setting the value. The save that follows this notice is what
        // puts the ads bucket there for the low-priority one to find.
        savedBeforeHighNotice = adsOnDisk();
        Vornel::SetInt("ads_watched", 3);
    });
    CoreEvents::lowPriorityOnApplicationQuit.Subscribe(&lifetime, [&] { savedBeforeLowNotice = adsOnDisk(); });

    Quit();
    EXPECT_FALSE(savedBeforeHighNotice);
    EXPECT_TRUE(savedBeforeLowNotice);
}

TEST_F(StartUp, SessionsAreResumesAndLongOnesReportWhatWasShowing) {
    Boot();
    Step(3);
    auto& screens = VNUserInterface::ScreenManager::Instance();
    // The screen and the pop-up are put up before the pause because the session report names
    // whatever is showing at that moment.
    screens.SetRootCanvas(Arbor::Core()->GetCanvas());
    screens.PushScreen(Template(R"({"name": "Home", "rect": {}, "components": {"Screen": {}}})"));
    Vornel::ShowPopUpInfo();
    EXPECT_EQ(UseStats().GetNumberOfSessions(), 0);

    Pause();
    // Time spent paused is not session time: the total stays at the 3000 ms played before it. The
    // next 0.8 seconds bring it to 3800, but that session is too short to send a session_length
    // event.
    Step(60);
    EXPECT_EQ(UseStats().GetAccumulativeSessionTime(), 3000);
    Resume();
    Step(0.8);
    Pause();

    EXPECT_EQ(UseStats().GetNumberOfSessions(), 1);
    EXPECT_EQ(UseStats().GetAccumulativeSessionTime(), 3800);
    EXPECT_THAT(NamedEvents("session_length"),
                ElementsAre(EndsWith(
                    R"("session_length":3000, "ad_showing":false, "pop_up_name":"PopUpInfo", "screen_name":"Home"})")));
}

TEST_F(StartUp, TheLevelCounterCompletesALevelAtItsLastStage) {
    Boot();
    auto& progress = Arbor::GameCore()->ProgressManager();
    EXPECT_FALSE(progress.CompleteStage(3));
    EXPECT_EQ(Vornel::GetInt("progress_manager_stage_index", -1), 1);
    progress.FailStage();
    EXPECT_TRUE(progress.CompleteStage(3));
    EXPECT_EQ(progress.GetCurrentStage(), 0);
    // The default of -1 tells a key never written from a real index. The completion record still
    // carries level value 0, although the stored index has already moved on to 1.
    EXPECT_EQ(Vornel::GetInt("progress_manager_level_index", -1), 1);
    EXPECT_THAT(Records("game_level_progress"),
                ElementsAre(HasSubstr("complete"), HasSubstr("fail"), HasSubstr("\"game_level_value\":0")));
}

TEST_F(StartUp, NativeMessagesBecomeEvents) {
    using Utils::AppDelegateLoudspeaker;
    std::vector<std::string> heard;
    const auto note = [&](const std::string& text) { heard.push_back(text); };
    // These subscriptions come before Boot() because the ready and active notices are heard
    // without the test sending anything.
    AppDelegateLoudspeaker::ApplicationReadyToRecieveMessages.Subscribe(&lifetime, [&] { note("ready"); });
    AppDelegateLoudspeaker::ApplicationDidBecomeActive.Subscribe(&lifetime, [&] { note("active"); });
    AppDelegateLoudspeaker::OpenURL.Subscribe(&lifetime, note);
    Utils::DeviceSettings::RecievedCountryCode.Subscribe(&lifetime, note);
    Boot();

    platform::NativeMessages::Send("AppDelegateLoudspeaker", "_BroadcastUIApplicationDidOpenURL", "parade://x");
    // A method name nobody handles must be dropped quietly: it adds nothing to the list and does
    // not stop the messages after it.
    platform::NativeMessages::Send("AppDelegateLoudspeaker", "Unknown", "x");
    platform::NativeMessages::Send("DeviceSettingsManager", "_OnProductLocaleFetched", "FR");
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("ready", "active", "parade://x", "FR"));
}

TEST_F(StartUp, DeviceLanguagesBecomeLanguageCodes) {
    auto& device = Service<platform::Device>();
    device.region = "";
    Utils::AndroidDeviceSettings settings;
    // A script in the tag wins and the region is dropped, so sr-Latn-RS gives sr_Latn. Chinese
    // without a script gets one from its region, zh-CN giving zh_Hans, while other languages keep
    // theirs, as fr_FR does.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hant-TW", "zh_Hant"}, {"zh-CN", "zh_Hans"}, {"sr-Latn-RS", "sr_Latn"}, {"en", "en"}, {"fr_FR", "fr_FR"}};
    // One settings object serves all the cases, so the language has to be read from the device at
    // each call and not remembered.
    for (const auto& [tag, code] : cases) {
        device.language = tag;
        EXPECT_EQ(settings.GetLanguageCode(), code);
    }
    // Runs with the last case, fr_FR, still set as the device language; keep that in mind when
    // adding cases to the end of the table.
    EXPECT_THAT(settings.GetKeyboards(), ElementsAre(FieldsAre("fr-FR", "français")));
}

}  // namespace
