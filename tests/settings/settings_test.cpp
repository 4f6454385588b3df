/*
 * Checks how settings are read, limited, fetched, cached and replaced by defaults. The first tests
 * parse JSON text directly; the Settings fixture runs the framework against the local backend,
 * with each test's changes laid over what it serves. Its m_updates counts the update events, and
 * AwaitUpdate steps until that count grows. Tests that restart go through Launch, so each run has
 * its own process and counter while the data folder, and with it the cached document, carries
 * over.
 */
#include <gmock/gmock.h>

#include "analytics/records/base_provider.h"
#include "backend/json/json.h"
#include "core/vornel.h"
#include "local_backend/local_backend.h"
#include "platform/preferences.h"
#include "settings/document/section_reader.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"
#include "support/framework_test.h"
#include "support/settings_overlay.h"

namespace test {
namespace {

using namespace testing;
using namespace VNGameSettings;
using GameSettings::GameSettingsEvents;
using Sections::Document;
using VNCore::Table;

// Takes the table that the text decodes to and fills a fresh document from it. The text must be a
// JSON object, since the result is dereferenced as a Table.
Document Parse(std::string_view json) {
    Document document;
    document.ParseResponse(*VNServer::Json::Decode(json).value().As<Table>());
    return document;
}

TEST(SettingsDocument, IsFilledByKeyAndKeepsItsDefaults) {
    const Document document = Parse(R"({
        "analyticsSampling": {"samplingLists": [{"events": ["a"]}]}, "crossPromotionSettings": {},
        "gdpr": {"enabled": true},
        "gameplaySettings": {"paroleSettings": [{"paroleLevelID": 3}], "rewards": {"paroleRewardPercentage": 40}},
        "upgrades": {"officeUpgradeSettings": {"cost": {"initialValue": 5000000000}}}})");

    EXPECT_THAT(document.analitycsSamplingSettings->samplingLists.at(0).events, ElementsAre("a"));
    // An empty object leaves this section null, while ratingsSettings, absent from the text, still
    // exists with its default threshold.
    EXPECT_EQ(document.crossPromotionSettings, nullptr);
    EXPECT_THAT(document.gdpr->euCountries, SizeIs(29));
    EXPECT_EQ(document.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(document.gameplaySettings->paroleLevelSequence.at(0).paroleLevelID, 3);
    EXPECT_EQ(document.gameplaySettings->rewards->paroleRewardPercent, 40);
    const auto& office = *document.upgrades->officeUpgradeSettings;
    // Five billion does not fit in 32 bits, so this also fixes the width of the field.
    EXPECT_EQ(office.cost->initialValue, 5'000'000'000);
    EXPECT_TRUE(office.cost->forceUpgradeOnHint);
    EXPECT_EQ(office.value, nullptr);
}

TEST(SettingsDocument, ClampsWhatNoPlayerCouldSitThroughOrCountTo) {
    const Document document = Parse(R"({
        "gameplaySettings": {"ftueDrawTimeStageOne": 2147483647, "ftueDrawTimeStageTwo": -5,
                             "timeBeforeCollectShown": 9.2e18, "specialCaseCoinMultiplier": 2147483647,
                             "officeUpgradeNoThanksDelay": 1e30, "gpuDrawingBrushSize": -1,
                             "progressRewardSettings": {"progressTowardsRewardOverride": [-1, 35, 1000]},
                             "cosmeticSettings": {"unlockEveryLevel": -3},
                             "rewards": {"startingReward": -1000, "scalingReward": -9.2e18},
                             "prizeBoxSettings": {"prizeOrder": [50, -50, 2147483647]}},
        "upgrades": {"officeUpgradeSettings": {"cost": {"numberOfUpgradesUnaffordableBeforeFreeOffer": -9}}},
        "adSettings": {"interstitialGlobalCoolDown": 9223372036854775807,
                       "rewardAdBlockerSettings": {"duration": 2147483647}},
        "appsFlyerAttributionSettings": {"attributionWindow": 2147483647},
        "loadGameSettings": {"timeoutOnSubsequentBoots": 86400000},
        "gdpr": {"interstitialGlobalCoolDownNoConsentMultiplier": -2}})");

    const auto& gameplay = *document.gameplaySettings;
    // Both ends are limited: 2147483647 comes down to 30,000, and the -5 of the next stage goes up
    // to 0.
    EXPECT_EQ(gameplay.ftueDrawTimeStageOne, 30'000);
    EXPECT_EQ(gameplay.ftueDrawTimeStageTwo, 0);
    EXPECT_EQ(gameplay.timeBeforeCollectShown, 30'000);
    EXPECT_EQ(gameplay.specialCaseCoinMultiplier, 100);
    EXPECT_EQ(gameplay.officeUpgradeNoThanksDelay, 30'000);
    EXPECT_EQ(gameplay.gpuDrawingBrushSize, 0);
    // Limits apply to each element, so the list keeps its length and order: -1 becomes 0, 35 stays
    // and 1000 becomes 100.
    EXPECT_THAT(gameplay.progressRewardSettings->progressTowardsRewardOverride, ElementsAre(0, 35, 100));
    EXPECT_EQ(gameplay.cosmeticSettings->unlockEveryLevel, 0);
    EXPECT_EQ(gameplay.rewards->startingReward, 0);
    EXPECT_EQ(gameplay.rewards->scalingReward, 0);
    EXPECT_THAT(gameplay.prizeBoxSettings->prizeOrder, ElementsAre(50, 0, INT32_MAX));
    // The floor is -1 here, not 0, so -9 ends at -1.
    EXPECT_EQ(document.upgrades->officeUpgradeSettings->cost->numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    // This limit is wider than the 30,000 above: the largest 64-bit value comes down to
    // 86,400,000.
    EXPECT_EQ(document.adSettings->interstitialGlobalCoolDown, 86'400'000);
    EXPECT_EQ(document.adSettings->rewardAdBlockerSettings->duration, 30'000);
    // The largest 32-bit number must pass unchanged here.
    EXPECT_EQ(document.appsFlyerAttributionSettings->attributionWindow, 2147483647);
    EXPECT_EQ(document.loadGameSettings->timeoutOnSubsequentBoots, 30'000);
    EXPECT_EQ(document.gdpr->interstitialGlobalCoolDownNoConsentMultiplier, 0);
}

TEST(SettingsDocument, OfAnotherGameIsNeverNewer) {
    const Document held = Parse(R"({"gameID": "parade", "updated_on": 1})");
    // Both candidates carry 2 against the held 1, so only the gameID can make the second one lose.
    EXPECT_TRUE(Parse(R"({"gameID": "parade", "updated_on": 2})").IsNewer(&held));
    EXPECT_FALSE(Parse(R"({"gameID": "other", "updated_on": 2})").IsNewer(&held));
}

TEST(SettingsDocument, AsAnAssetNamesAMisspeltKey) {
    // The key differs from the paroleLevelID used above only in the case of its last letter.
    const auto data =
        engine::Data::Parse(R"({"gameplaySettings": {"paroleSettings": [{"paroleLevelId": 3}]}})", "My.json");
    EXPECT_THAT([&] { engine::Read<Document>(data); },
                ThrowsMessage<engine::AssetError>(AllOf(HasSubstr("My.json"), HasSubstr("paroleLevelId"))));
}

class Settings : public FrameworkTest {
protected:
    static constexpr std::int64_t REFRESH_MS = 600'000;

    Settings() {
        // With this off, SetUp neither starts nor boots, so a test can choose its own moment for
        // Start and Boot, or fork through Launch.
        m_setup.startAtOnce = false;
        GameSettingsEvents::GameSettingsUpdated.Subscribe([this] { ++m_updates; });
    }

    /// Boots with the shipped default, while the backend serves it with these changes.
    void BootServing(std::string_view changes) {
        Boot();
        OverlaySettings(changes);
    }
    // Only an update after this call counts, as the old count is captured first. StepUntil gives
    // up after 10 s, and a failed ASSERT leaves this helper but not the calling test.
    void AwaitUpdate() {
        ASSERT_TRUE(StepUntil([&, before = m_updates] { return m_updates > before; }));
    }

    static local_backend::LocalBackend& Backend() { return platform::Service<local_backend::LocalBackend>(); }
    static std::size_t Fetches() { return Backend().Received("games-settings").size(); }
    static std::string Group() { return Sections::Current()->abGroup; }

    int m_updates = 0;
};

TEST_F(Settings, GoFromDefaultToFetchedAndAfterARestartFromCachedToFetched) {
    Launch([&] {
        BootServing(R"({"abGroup": "first"})");
        EXPECT_EQ(Group(), "default");
        AwaitUpdate();
        EXPECT_EQ(Group(), "first");
        EXPECT_EQ(Fetches(), 1u);
    });
    Launch([&] {
        BootServing(R"({"abGroup": "second"})");
        EXPECT_EQ(Group(), "first");
        // The counter is still 0 after Boot: the cached document is in use without an update
        // having been raised.
        EXPECT_EQ(m_updates, 0);
        AwaitUpdate();
        EXPECT_EQ(Group(), "second");
    });
}

TEST_F(Settings, AreRefreshedByAReadAfterTenMinutesAndAgainAfterAFailure) {
    Start();
    std::int64_t fetchedAt = 0;
    GameSettingsEvents::GameSettingsUpdated.Subscribe([&] { fetchedAt = Clock().EpochMilliseconds(); });
    Boot();
    Step(5);
    ASSERT_EQ(m_updates, 1);

    // The clock is put back after each read, so that the module's own reads cannot start a fetch.
    const auto readAtAge = [&](std::int64_t age) {
        // If 5,000 ms have passed since the fetch, an age of 600,001 needs a jump of 595,001.
        const std::int64_t jump = fetchedAt + age - Clock().EpochMilliseconds();
        Clock().JumpEpoch(jump);
        Sections::Current();
        Clock().JumpEpoch(-jump);
        Step(2);
    };
    // An age of exactly ten minutes is not yet too old; one millisecond more is.
    readAtAge(REFRESH_MS);
    EXPECT_EQ(Fetches(), 1u);

    // An array is no settings document, so this answer counts as a fetch but raises no update.
    Backend().Script("games-settings", 200, "[]");
    readAtAge(REFRESH_MS + 1);
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(m_updates, 1);

    // The failure raised no event, so fetchedAt is still the first fetch and the same age asks
    // again.
    readAtAge(REFRESH_MS + 1);
    EXPECT_EQ(m_updates, 2);
}

TEST_F(Settings, AreAskedOfAFailingBackendAfterGrowingPauses) {
    Start();
    Backend().Script("games-settings", 500, "", 1000);
    Boot();
    std::vector<double> fetchedAt;
    // Reads every half second, so that a retry starts soon after its pause ends. Five fetches fit
    // in the 600 s, at about 0, 30, 90, 210 and 450; another doubled pause would end near 930.
    for (double second = 0; second < 600; second += 0.5) {
        Sections::Current();
        Step(0.5);
        if (Fetches() > fetchedAt.size()) fetchedAt.push_back(second);
    }
    // 30 s, then 60, 120 and 240.
    ASSERT_THAT(fetchedAt, SizeIs(5));
    for (std::size_t i = 1; i < fetchedAt.size(); ++i) {
        // The shift doubles the pause: for i = 3 it is 30 << 2, so the gap must be 120 to 122 s.
        // The 2 s of slack cover the half-second steps.
        EXPECT_THAT(fetchedAt[i] - fetchedAt[i - 1], AllOf(Ge(30 << (i - 1)), Le((30 << (i - 1)) + 2))) << i;
    }
}

TEST_F(Settings, SectionsThatAFetchedDocumentLacksComeFromTheDefault) {
    Start();
    BootServing(R"({"upgrades": null, "links": null,
                    "gameplaySettings": {"rewards": null, "pickAgain": false, "specialCaseCoinMultiplier": 0}})");
    AwaitUpdate();

    EXPECT_FALSE(Sections::Gameplay()->pickAgain);
    // The fetched 0 is read through the accessor, which gives 1 in its place.
    EXPECT_EQ(Sections::Gameplay()->SpecialCaseCoinMultiplier(), 1);
    // Equal pointers show that the default's own section is handed out, though the fetched
    // gameplay section is in use.
    EXPECT_EQ(Sections::Rewards(), Sections::Default()->gameplaySettings->rewards);
    EXPECT_EQ(Sections::OfficeUpgrade(), Sections::Default()->upgrades->officeUpgradeSettings);
    EXPECT_NE(Sections::Get(&Document::tolvaSettings), nullptr);
    EXPECT_EQ(Sections::Find(&Document::links), nullptr);
    // The fetched document keeps its null; the fallback happens in Sections when a section is
    // asked for.
    EXPECT_EQ(Vornel::GetGameSettings()->upgrades, nullptr);
}

// Rewards, and the analytics stream's batch, would otherwise be nothing; a text that is a number is one.
TEST_F(Settings, ANumberOfTheWrongKindReadsAsTheDefaultsNotAsZero) {
    Start();
    BootServing(R"({"firehoseSettings": {"countToSend": "many"},
                    "gameplaySettings": {"specialCaseCoinMultiplier": " 7 ",
                                         "rewards": {"startingReward": true, "scalingReward": [1],
                                                     "paroleRewardPercentage": {}},
                                         "paroleSettings": [{"paroleLevelID": "x"}, {"paroleLevelID": 9},
                                                            {"paroleLevelID": null}]}})");
    AwaitUpdate();

    EXPECT_EQ(Sections::Get(&Document::firehoseSettings)->countToSend, 20);
    EXPECT_EQ(Sections::Gameplay()->specialCaseCoinMultiplier, 7);
    EXPECT_EQ(Sections::Rewards()->startingReward, 100);
    EXPECT_EQ(Sections::Rewards()->scalingReward, 10);
    EXPECT_EQ(Sections::Rewards()->paroleRewardPercent, 50);
    const auto& parole = Sections::Gameplay()->paroleLevelSequence;
    ASSERT_THAT(parole, SizeIs(3));
    EXPECT_EQ(parole[0].paroleLevelID, 3);
    EXPECT_EQ(parole[1].paroleLevelID, 9);
    EXPECT_EQ(parole[2].paroleLevelID, 0) << "a null is none";
}

TEST_F(Settings, TheReportedLoadTimeLeavesPausesOut) {
    Start();
    std::optional<double> duration;
    VNAnalytics::Analytics::DebugProvider::DebugAnalyticSent.Subscribe([&](const Table& record) {
        if (record.Contains("game_settings_duration")) duration = record.Get("game_settings_duration").AsNumber();
    });
    Boot();
    StepFrames(2);
    Pause();
    Step(30);
    Resume();
    AwaitUpdate();
    // Were the 30 s pause counted, the milliseconds would exceed 30,000; an unset duration fails
    // as well.
    EXPECT_THAT(duration, Optional(AllOf(Gt(0), Lt(3000))));
}

TEST_F(Settings, AStartWithFrozenRequestsRunsOnTheCachedDocument) {
    Launch([&] {
        BootServing(R"({"abGroup": "cached"})");
        AwaitUpdate();
    });
    Launch([&] {
        platform::Service<platform::Preferences>().SetInt("freezeRequests", 1);
        Boot();
        // Here Boot itself raises the update, unlike the restart above, where a fetch is still to
        // come.
        EXPECT_EQ(m_updates, 1);
        EXPECT_EQ(Group(), "cached");
        Step(2);
        EXPECT_EQ(Fetches(), 0u);
    });
}

TEST_F(Settings, TheDefaultsKeepTheirPromisesToThePlayer) {
    Start();
    Boot();
    const auto rewards = Sections::Rewards();
    const std::int64_t firstOfficeLevel = Sections::OfficeUpgrade()->cost->initialValue;
    // The price must lie above one starting reward plus one scaling reward, by at most one more
    // starting reward: with 100 and 10, from 111 to 210.
    EXPECT_GT(firstOfficeLevel, rewards->startingReward + rewards->scalingReward);
    EXPECT_LE(firstOfficeLevel, 2 * rewards->startingReward + rewards->scalingReward);

    int lastHearing = 0;
    std::set<bool> rulings;
    for (const auto& hearing : Sections::Gameplay()->paroleLevelSequence) {
        // The exchange returns the previous level while storing this one, so levels 3 and 7 give
        // gaps of 3 and 4.
        EXPECT_THAT(hearing.paroleLevelID - std::exchange(lastHearing, hearing.paroleLevelID), AnyOf(3, 4));
        rulings.insert(hearing.paroleIsGuilty);
    }
    EXPECT_THAT(rulings, SizeIs(2));

    for (const auto& notification : Sections::Current()->pushNotificationInfos) {
        EXPECT_THAT(
            (std::array{Vornel::GetLocalisedText(notification.title), Vornel::GetLocalisedText(notification.message)}),
            Each(Ne("-KEY NOT FOUND-")));
    }
}

}  // namespace
}  // namespace test
