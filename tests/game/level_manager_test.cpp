/*
 * Checks the order in which LevelManager hands out cases, when a solved one may come back, and how
 * a new catalogue is taken in halfway through a pass. The tests feed it names with difficulties
 * through Receive, play through Solve and read the files on offer through Offered. Progress lives
 * in the LevelManager and GameProgressManager singletons, so BeginAtLevelOne fixes the level
 * number before the catalogue goes in. Where nothing is received, the built-in cases serve.
 */
#include "game/levels/level_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "game/levels/level_data.h"
#include "game/levels/server_level_data.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "local_backend/local_backend.h"
#include "settings/sections.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using VNGameplay::GameProgressManager;

namespace test {
namespace {

using Catalogue = std::vector<std::pair<std::string, int>>;

class LevelManagerTest : public FrameworkTest {
protected:
    static LevelManager& Levels() { return LevelManager::Instance(); }

    // Pairs go in as listed, which matters because cases of equal difficulty are offered in order
    // of arrival. Solved cases stay solved across this call, although it begins with ClearData.
    static void Receive(const Catalogue& catalogue) {
        Levels().ClearData();
        for (const auto& [name, difficulty] : catalogue) Levels().AddLevel(name, difficulty);
        Levels().DataPopulated();
    }

    static void BeginAtLevelOne(const Catalogue& catalogue) {
        GameProgressManager::Instance().OverrideLevel(1);
        Receive(catalogue);
    }

    // Opens a case by name whether or not it is among the files on offer, then completes it.
    static void Solve(const std::string& name) {
        Levels().ChooseLevel(Levels().SearchByName(name));
        Levels().CompleteCurrentLevel();
    }

    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const auto& level : Levels().GetLevelSelection()) names.push_back(level->name);
        return names;
    }
};

TEST_F(LevelManagerTest, OffersTheOldestOfTheEasiestAndRequeuesThoseNotPicked) {
    // NoSuchCase is dropped, and the second J01 adds nothing: with its difficulty of 2 it would
    // otherwise stand before J09 in the last offer.
    Receive({{"J09", 3}, {"J01", 0}, {"NoSuchCase", 0}, {"J02", 0}, {"J03", 1}, {"J04", 1}, {"J05", 1}, {"J01", 2}});
    Levels().ChooseInitialLevel();
    EXPECT_EQ(Levels().GetCurrentLevel()->name, "J01");
    Levels().CompleteCurrentLevel();
    EXPECT_THAT(Offered(), ElementsAre("J02", "J03", "J04"));

    Solve("J03");
    // J04 was on offer and passed over, so it now stands behind J05. J02 was passed over too, but
    // stays first as the only one left of difficulty 0.
    EXPECT_THAT(Offered(), ElementsAre("J02", "J05", "J04"));
    Solve("J02");
    EXPECT_THAT(Offered(), ElementsAre("J05", "J04", "J09"));
    // The list runs from the newest solved case to the oldest.
    EXPECT_THAT(Levels().CompletedLevels(), ElementsAre("J02", "J03", "J01"));
    EXPECT_EQ(GameProgressManager::CurrentLevel(), 3);
}

TEST_F(LevelManagerTest, LoopsFromTheHarderCasesOrFromAllOrOffersWhatThereIs) {
    // The offers below hold for a loop that starts at difficulty 1, so another setting stops the
    // test here.
    ASSERT_EQ(VNGameSettings::Sections::Gameplay()->difficultyLoop, 1);

    BeginAtLevelOne({{"J01", 0}, {"J02", 1}, {"J03", 1}, {"J04", 2}});
    Solve("J02");
    Solve("J03");
    EXPECT_THAT(Offered(), ElementsAre("J01", "J04", "J02")) << "the pass is not over while J01 and J04 are unsolved";
    Solve("J01");
    Solve("J04");
    // The pass is over. J01 lies below difficulty 1 and stays out, which leaves exactly three.
    EXPECT_THAT(Offered(), ElementsAre("J02", "J03", "J04"));

    Receive({{"J05", 0}, {"J06", 0}, {"J07", 1}});
    Solve("J05");
    Solve("J06");
    Solve("J07");
    // Only J07 reaches difficulty 1, too few for three files, so the easier cases loop as well.
    EXPECT_THAT(Offered(), ElementsAre("J05", "J06", "J07"));

    Receive({{"J08", 0}, {"J09", 0}});
    EXPECT_THAT(Offered(), ElementsAre("J08", "J09"));
}

class EveryFile : public LevelManagerTest, public testing::WithParamInterface<std::size_t> {};

// Plays 41 turns on the built-in catalogue and picks the file at the same position each time, so
// that no habit of picking can hide a case or bring one back early.
TEST_P(EveryFile, EveryCaseComesOnceBeforeAnyComesAgain) {
    Levels().ChooseInitialLevel();
    std::map<std::string, int> played;
    std::set<std::string> offered{"J01"};
    for (int cases = 1; cases <= 41; ++cases) {
        ++played[Levels().GetCurrentLevel()->name];
        Levels().CompleteCurrentLevel();
        const auto& files = Levels().GetLevelSelection();
        ASSERT_EQ(files.size(), 3u);
        for (const auto& file : files) {
            offered.insert(file->name);
            // A solved case fills a file only once fewer than three of the pass are left.
            if (played.size() <= 41 - 3) EXPECT_FALSE(played.contains(file->name)) << file->name << " after " << cases;
        }
        Levels().ChooseLevel(files[GetParam()]);
    }
    EXPECT_EQ(offered.size(), 41u) << "the catalogue holds 41";
    // Near the end, positions 1 and 2 can hold a solved case used as filling, so 41 turns need not
    // reach them all. Position 0 does reach them, and its last choice already belongs to the next
    // pass.
    if (GetParam() != 0) return;
    EXPECT_EQ(played.size(), 41u);
    EXPECT_EQ(Levels().GetCurrentLevel()->name, "J06") << "the next pass begins with the first of difficulty 1";
}

INSTANTIATE_TEST_SUITE_P(LevelManagerTest, EveryFile, testing::Values(0u, 1u, 2u));

TEST_F(LevelManagerTest, ACatalogueThatArrivesAtAnyMomentLosesAndRepeatsNoCase) {
    const Catalogue catalogue = {{"J01", 1}, {"J02", 1}, {"J03", 1}, {"J04", 1}, {"J05", 1}, {"J06", 1}, {"J07", 1}};
    BeginAtLevelOne(catalogue);
    Solve("J01");

    // The files still show J04, which the new choice does not hold, when the player opens it.
    ASSERT_THAT(Offered(), ElementsAre("J04", "J05", "J06"));
    // The reversed list would put J07, J06 and J05 first, yet solving J04 must still count.
    Receive({catalogue.rbegin(), catalogue.rend()});
    Solve("J04");

    Levels().ChooseLevel(Levels().SearchByName("J07"));
    // The catalogue is replaced between opening J07 and completing it. With J01, J04, J07 and J02
    // solved, three of the seven are left.
    Receive(catalogue);
    Levels().CompleteCurrentLevel();
    Solve("J02");
    EXPECT_THAT(Offered(), testing::UnorderedElementsAre("J03", "J05", "J06"));
}

TEST_F(LevelManagerTest, TheBackendsCatalogueCountsUnlessItLeavesNothingToPlay) {
    // The fetcher is a local object, so the steps that let the reply arrive are taken while it
    // still exists.
    const auto answer = [&](const std::string& resources) {
        platform::Service<local_backend::LocalBackend>().ScriptResources("parade/levels", resources);
        Clock().JumpEpoch(60'000);
        ServerLevelData fetcher(Levels());
        fetcher.FetchLevels();
        Step(2);
    };
    // The ordered list also names an id that has no hit, which must be passed over. A higher last
    // argument makes a reply newer than the one before.
    const auto catalogueOf = [](const std::string& name, int updated) {
        // Later than the backend's own, but not so far ahead of its clock that the date would count as none.
        const std::string stamp = R"("updated_on": )" + std::to_string(LAUNCH_EPOCH + 600'000 + updated);
        return R"({"order": ["x"], "hits": {"x": {"object_id": "x", "object_type": "parade_level", "client_id": ")" +
               name + "\", " + stamp + R"(}}, "helper_objects": {"levels_in_order": {"object_id": "levels_in_order",
               "object_type": "level_order", "ordered_level_ids": ["unknown", "x"], )" +
               stamp + "}}}";
    };
    GameProgressManager::Instance().OverrideLevel(1);
    Levels();
    Step(3);
    EXPECT_EQ(Offered().size(), 3u);

    answer(catalogueOf("M10", 1));
    EXPECT_THAT(Offered(), ElementsAre("M10"));
    answer(catalogueOf("NoSuchCase", 2));
    answer(R"({"order": [], "hits": {}})");
    EXPECT_THAT(Offered(), ElementsAre("M10"));
}

TEST_F(LevelManagerTest, TheBuiltInCatalogueServesWhenNoneHasCome) {
    Levels().ChooseInitialLevel();
    EXPECT_EQ(Levels().GetCurrentLevel()->name, "J01");
}

TEST_F(LevelManagerTest, ParoleTakesTheOldestPrisonerAndPaysAShareOfTheLastReward) {
    BeginAtLevelOne({{"J01", 1}, {"J02", 1}, {"J03", 1}, {"J04", 1}});
    Solve("J01");
    Solve("J02");
    const auto rewards = VNGameSettings::Sections::Rewards();
    // Two cases solved from level 1 on give a factor of 2. With a start of 100, a scaling of 10
    // and 50 percent, the share would be 120 * 50 / 100 = 60.
    EXPECT_EQ(LevelManager::GetCurrentParoleReward(),
              (rewards->startingReward + 2 * rewards->scalingReward) * rewards->paroleRewardPercent / 100);

    const auto prisoner = Levels().GetLevelDataForParole();
    EXPECT_EQ(prisoner->name, "J01");
    Levels().ReturnPrisonerToJail(*prisoner);

    Receive({{"J01", 1}, {"J03", 1}, {"J04", 1}});
    // J01 is then the only prisoner, and none is given out; asking leaves it in the list.
    EXPECT_EQ(Levels().GetLevelDataForParole(), nullptr) << "J02 has left the catalogue";
    EXPECT_THAT(Levels().CompletedLevels(), ElementsAre("J01"));
}

}  // namespace
}  // namespace test
