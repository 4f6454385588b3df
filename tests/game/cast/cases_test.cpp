#include <fnmatch.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"
#include "engine/render/rendering.h"
#include "engine/scene/describe.h"
#include "game/cast/cast_test.h"
#include "game/characters/configurable_character.h"
#include "game/levels/level_data.h"
#include "game/levels/level_visualizer.h"
#include "game/texts/localisation_keys.h"
#include "game/texts/random_ai_name_manager.h"

using namespace engine;
using namespace test;

namespace {

using Cases = CastTest;

std::vector<Asset<LevelData>> AllCases() {
    std::vector<Asset<LevelData>> cases;
    for (const std::string& path : Resources::List("LevelData")) cases.push_back(Resources::Require<LevelData>(path));
    return cases;
}

/// `meaning` is terms such as "Hat=CAP", "Hat!=NONE" or "Face=SCAR*", joined by "&".
bool Fits(const ShownLook& look, std::string_view meaning) {
    return std::ranges::all_of(Split(meaning, '&'), [&](std::string_view term) {
        std::vector<std::string_view> sides = Split(Trim(term), '=');
        const bool negated = sides.front().ends_with('!');
        if (negated) sides.front().remove_suffix(1);
        const std::string& shown = look.at(std::string(sides.front()));
        return (fnmatch(std::string(sides.at(1)).c_str(), shown.c_str(), 0) == 0) != negated;
    });
}

std::vector<int> StatementsAgainst(const Suspect& suspect, const LevelData& level) {
    const ShownLook look = LookOf(suspect);
    std::vector<int> against;
    for (int index = 0; const std::string& meaning : level.DrawingClues()) {
        if (!Fits(look, meaning)) against.push_back(index);
        ++index;
    }
    return against;
}

std::vector<ShownLook> LooksOf(const SuspectRow& row) {
    std::vector<ShownLook> looks;
    looks.reserve(row.suspects.size());
    for (const Handle<Suspect>& suspect : row.suspects) looks.push_back(LookOf(*suspect));
    return looks;
}

/// Five innocents and a culprit, with everything left to chance.
LevelData RandomCase() {
    LevelData level;
    level.males.resize(3);
    level.females.resize(2);
    return level;
}

void CollectKeys(const Data& table, const std::string& prefix, std::set<std::string>& keys) {
    for (const Data& member : table.Members()) {
        if (member.IsObject()) {
            CollectKeys(member, prefix + member.Key() + ".", keys);
        } else {
            keys.insert(prefix + member.Key());
        }
    }
}

std::set<std::string> KeysOf(const std::string& languageFile) {
    std::set<std::string> keys;
    CollectKeys(Data::Parse(Resources::ReadFile(languageFile)->bytes, languageFile)["text"], "", keys);
    return keys;
}

TEST_F(Cases, OnlyTheCulpritFitsAllStatementsAndEachStatementIsNeeded) {
    ASSERT_GE(AllCases().size(), 41u);
    for (const Asset<LevelData>& level : AllCases()) {
        SCOPED_TRACE(level->name);
        const SuspectRow row = MakeRow(*level);
        std::set<int> needed;
        for (const Handle<Suspect>& suspect : row.suspects) {
            const std::vector<int> against = StatementsAgainst(*suspect, *level);
            EXPECT_EQ(against.empty(), suspect == row.culprit) << testing::PrintToString(LookOf(*suspect));
            if (against.size() == 1) needed.insert(against.front());
        }
        EXPECT_EQ(std::ssize(needed), level->ClueCount());
    }
}

TEST_F(Cases, NoLookHasAWordThatTheRigsDoNotKnow) {
    for (const Asset<LevelData>& level : AllCases()) {
        const Data file = Data::Parse(Resources::ReadFile("LevelData/" + level->name)->bytes, level->name);
        const std::vector<ShownLook> shown = LooksOf(MakeRow(*level));
        const auto expectShown = [&](const Data& written) {
            const auto isShownBy = [&](const ShownLook& look) {
                return std::ranges::all_of(written.Members(), [&](const Data& field) {
                    const bool isColourOfNothing = field.Key() == "HairColor" && look.at("HairStyle") == "NONE";
                    return field.Text() == "RANDOM" || isColourOfNothing || look.at(field.Key()) == field.Text();
                });
            };
            EXPECT_TRUE(std::ranges::any_of(shown, isShownBy)) << written.Place();
        };
        for (const Data& member : file.Members()) {
            if (member.IsObject()) expectShown(member);
            if (member.Key().ends_with("males")) std::ranges::for_each(member.Items(), expectShown);
        }
    }
}

TEST_F(Cases, TheCatalogueListsEachCaseOnceAndStartsWithTheTutorials) {
    std::vector<std::string> listed;
    const Data catalogue = Data::Parse(Resources::ReadFile("Configs/LevelCatalogue")->bytes, "catalogue");
    for (const Data& entry : catalogue["levels"].Items()) listed.push_back("LevelData/" + entry["client_id"].Text());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(Resources::List("LevelData")));

    // The tutorial picks the green pen, then the black one.
    EXPECT_EQ(catalogue["levels"].Items().front()["difficulty_order"].Integer(), 0);
    EXPECT_THAT(Resources::Require<LevelData>(listed.front())->DrawingClues(),
                testing::ElementsAre("Gender=MALE & TopClothesColor=GREEN", "Glases=GLASSESCLASSIC"));
}

TEST_F(Cases, EveryLanguageHasEveryKeyAndOneTextForEachStatement) {
    const std::set<std::string> english = KeysOf("Configs/Localisation/Localisation_en");
    for (const char* key : LocalisationKeys::ALL) EXPECT_TRUE(english.contains(key)) << key;
    for (const std::string& file : Resources::List("Configs/Localisation")) EXPECT_EQ(KeysOf(file), english) << file;

    for (const Asset<LevelData>& level : AllCases()) {
        EXPECT_NE(level->GetDescriptionText(), LevelData::ERROR_STRING) << level->name;
        for (int index = 0; index <= level->ClueCount(); ++index) {
            EXPECT_EQ(level->GetClueText(index) == LevelData::ERROR_STRING, index == level->ClueCount()) << level->name;
        }
    }
}

TEST_F(Cases, ACaseGivesTheSameRowWhateverWasDrawnBefore) {
    LevelData level = RandomCase();
    const std::vector<ShownLook> first = LooksOf(MakeRow(level));
    const Generator afterFirst = Random::Shared();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size());

    Random::InitState(99);
    EXPECT_EQ(LooksOf(MakeRow(level)), first);
    EXPECT_EQ(Random::Shared(), afterFirst);

    // The culprit stands first. Another seed for the places dresses him anew and only reorders the rest.
    level.positionRandomSeed = "elsewhere";
    const std::vector<ShownLook> moved = LooksOf(MakeRow(level));
    EXPECT_NE(moved.front(), first.front());
    EXPECT_FALSE(std::equal(moved.begin() + 1, moved.end(), first.begin() + 1));
    EXPECT_TRUE(std::is_permutation(moved.begin() + 1, moved.end(), first.begin() + 1));
}

TEST_F(Cases, TheCulpritStandsWhereTheCaseSaysOrLast) {
    for (const auto [asked, place] : {std::pair(0, 0), {3, 3}, {5, 5}, {40, 5}}) {
        LevelData level = RandomCase();
        level.insertGuiltyAtPosition = asked;
        const SuspectRow row = MakeRow(level);
        ASSERT_EQ(row.suspects.size(), 6u);
        EXPECT_EQ(row.suspects[place], row.culprit);
        EXPECT_EQ(row.culprit->GetTransform().LocalPosition(), Vec3(0, 0, 7 * place));
    }
    EXPECT_EQ(MakeRow(LevelData()).suspects.size(), 1u);
}

TEST_F(Cases, ThePreviewShowsTheGamesPeopleInTheGamesOrder) {
    const auto level = std::make_shared<LevelData>(RandomCase());
    level->insertGuiltyAtPosition = 2;
    const std::vector<ShownLook> inGame = LooksOf(MakeRow(*level));

    auto* preview =
        Spawn(R"({"template": "Prefabs/Characters/LevelVisualizer"})").GetComponentInChildren<LevelVisualizer>();
    preview->Generate(false);
    preview->SetLevel(level);
    preview->Generate(false);
    StepFrames();

    const std::vector<ConfigurableCharacter*> rigs = preview->Object().GetComponentsInChildren<ConfigurableCharacter>();
    ASSERT_EQ(rigs.size(), inGame.size());
    for (const ConfigurableCharacter* rig : rigs) {
        const auto place = static_cast<std::size_t>(rig->GetTransform().LocalPosition().x / -6);
        EXPECT_EQ(LookOf(*rig), inGame.at(place));
    }
}

TEST_F(Cases, EveryRowStaysWithinTheTriangleBudget) {
    FinishLoading();
    Spawn(
        R"({"position": [200, 6, 25], "rotation": [0, -90, 0], "components": {"Camera": {"fieldOfView": 40, "far": 300}}})");
    for (const Asset<LevelData>& level : AllCases()) {
        const int people = static_cast<int>(MakeRow(*level).suspects.size());
        StepFrames();
        Rendering::Screenshot();
        EXPECT_GT(Rendering::LastFrame().triangles, people * 3'000) << level->name << " is not all in view";
        EXPECT_LT(Rendering::LastFrame().triangles, 60'000) << level->name;
    }
}

TEST(RandomAINames, EachListIsServedWholeAndTheSharedCursorWraps) {
    RandomAINameManager::ShuffleList(7);
    const auto take = [](std::string_view (*next)(), int count) {
        std::vector<std::string_view> names;
        while (std::ssize(names) < count) names.push_back(next());
        return names;
    };
    const std::vector<std::string_view> names = take(RandomAINameManager::GetRandomName, 255);
    const std::vector<std::string_view> restricted = take(RandomAINameManager::GetRandomNameRestricted, 271);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 255u);
    EXPECT_EQ(std::set(restricted.begin(), restricted.end()).size(), 271u);
    EXPECT_FALSE(std::ranges::is_sorted(names));

    EXPECT_EQ(take(RandomAINameManager::GetRandomNameRestricted, 260).front(), restricted.front());
    EXPECT_EQ(RandomAINameManager::GetRandomName(), names[0]);
    EXPECT_EQ(RandomAINameManager::GetRandomName(), names[1]);
}

}  // namespace
