/*
 * Checks the level files against the people generated from them. MakeRow turns a level into a row
 * of suspects, LookOf turns each suspect into a map of words, and Fits matches those words with
 * the patterns of the level's drawing clues. Other tests compare the same looks with the raw files
 * and the preview, and the texts and the catalogue with the levels. MakeRow destroys the row made
 * before it, so tests that compare rows first copy the looks out as strings. The last test needs
 * no scene but depends on the order of its calls.
 */
#include <fmt/core.h>
#include <fnmatch.h>
#include <gmock/gmock.h>

#include <cctype>
#include <map>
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
        // "Hat!=NONE" splits into "Hat!" and "NONE", so the negation ends up on the left side and
        // is cut off before the field is looked up.
        std::vector<std::string_view> sides = Split(Trim(term), '=');
        const bool negated = sides.front().ends_with('!');
        if (negated) sides.front().remove_suffix(1);
        // A field that LookOf does not report makes at() throw, so a misspelt clue fails the test
        // instead of quietly fitting nobody.
        const std::string& shown = look.at(std::string(sides.front()));
        // fnmatch returns 0 on a match. For "Hat!=NONE" a shown CAP gives false != true, so the
        // term holds; a shown NONE gives true != true, so it fails.
        return (fnmatch(std::string(sides.at(1)).c_str(), shown.c_str(), 0) == 0) != negated;
    });
}

// Gives the places, counted from 0, of the drawing clues that the suspect contradicts; empty means
// that he fits them all.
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
    // The culprit is not in these lists but is added to the row: 3 + 2 + 1 = 6 people.
    level.males.resize(3);
    level.females.resize(2);
    return level;
}

// Joins the keys of nested objects with dots, so {"a": {"b": "x"}} yields "a.b". An array counts
// as one leaf, and an empty object yields no key.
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
    // Without a lower bound, an empty folder would let the loop run zero times and the test pass.
    ASSERT_GE(AllCases().size(), 41u);
    for (const Asset<LevelData>& level : AllCases()) {
        SCOPED_TRACE(level->name);
        const SuspectRow row = MakeRow(*level);
        std::set<int> needed;
        for (const Handle<Suspect>& suspect : row.suspects) {
            const std::vector<int> against = StatementsAgainst(*suspect, *level);
            EXPECT_EQ(against.empty(), suspect == row.culprit) << testing::PrintToString(LookOf(*suspect));
            // A suspect with exactly one statement against him is ruled out by that one alone;
            // without it he would fit beside the culprit. Against {2} proves statement 2 needed,
            // while {0, 2} proves nothing, as either would do.
            if (against.size() == 1) needed.insert(against.front());
        }
        EXPECT_EQ(std::ssize(needed), level->ClueCount());
    }
}

TEST_F(Cases, NoLookHasAWordThatTheRigsDoNotKnow) {
    for (const Asset<LevelData>& level : AllCases()) {
        // Reads the words as written, because dressing a rig replaces a word that it does not know
        // and would hide the mistake.
        const Data file = Data::Parse(Resources::ReadFile("LevelData/" + level->name)->bytes, level->name);
        const std::vector<ShownLook> shown = LooksOf(MakeRow(*level));
        const auto expectShown = [&](const Data& written) {
            const auto isShownBy = [&](const ShownLook& look) {
                return std::ranges::all_of(written.Members(), [&](const Data& field) {
                    // Without hair, LookOf reports "NONE" as the HairColor, so a colour written
                    // for such a head has nothing to match.
                    const bool isColourOfNothing = field.Key() == "HairColor" && look.at("HairStyle") == "NONE";
                    return field.Text() == "RANDOM" || isColourOfNothing || look.at(field.Key()) == field.Text();
                });
            };
            EXPECT_TRUE(std::ranges::any_of(shown, isShownBy)) << written.Place();
        };
        for (const Data& member : file.Members()) {
            if (member.IsObject()) expectShown(member);
            // "females" ends with "males" too, so this one condition takes in both lists.
            if (member.Key().ends_with("males")) std::ranges::for_each(member.Items(), expectShown);
        }
    }
}

TEST_F(Cases, TheCatalogueListsEachCaseOnceAndStartsWithTheTutorials) {
    std::vector<std::string> listed;
    const Data catalogue = Data::Parse(Resources::ReadFile("Configs/LevelCatalogue")->bytes, "catalogue");
    for (const Data& entry : catalogue["levels"].Items()) listed.push_back("LevelData/" + entry["client_id"].Text());
    // Fails for a case that is missing from the catalogue, is listed twice or has no file.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(Resources::List("LevelData")));

    // The tutorial picks the green pen, then the black one.
    EXPECT_EQ(catalogue["levels"].Items().front()["difficulty_order"].Integer(), 0);
    EXPECT_THAT(Resources::Require<LevelData>(listed.front())->DrawingClues(),
                testing::ElementsAre("Gender=MALE & TopClothesColor=GREEN", "Glases=GLASSESCLASSIC"));
}

TEST_F(Cases, EveryLanguageHasEveryKeyAndOneTextForEachStatement) {
    const std::set<std::string> english = KeysOf("Configs/Localisation/Localisation_en");
    // English alone is enough for the keys used in code, since the next loop requires each
    // language file to have exactly the English set.
    for (const char* key : LocalisationKeys::ALL) EXPECT_TRUE(english.contains(key)) << key;
    for (const std::string& file : Resources::List("Configs/Localisation")) EXPECT_EQ(KeysOf(file), english) << file;

    for (const Asset<LevelData>& level : AllCases()) {
        EXPECT_NE(level->GetDescriptionText(), LevelData::ERROR_STRING) << level->name;
        // Runs one past the last statement: with three clues, 0 to 2 must give a text and 3 must
        // give ERROR_STRING.
        for (int index = 0; index <= level->ClueCount(); ++index) {
            EXPECT_EQ(level->GetClueText(index) == LevelData::ERROR_STRING, index == level->ClueCount()) << level->name;
        }
    }
}

/// A word for a colour, in its forms, and the values of a look that show that colour: a colour of hair or cloth, or a
/// part that has a colour of its own.
struct ColourWord {
    std::vector<std::string_view> forms;
    std::vector<std::string_view> shownBy;
};

// A value may stand under several words: 3DGLASSES bears out both "red" and "blue". HAIR_RED is
// under "orange" and not under "red", so an English text that calls such hair red fails.
const std::map<std::string, std::vector<ColourWord>> COLOUR_WORDS = {
    {"Configs/Localisation/Localisation_en",
     {{{"red"}, {"RED", "RED_STRIPES", "CLOWNNOSE", "3DGLASSES"}},
      {{"orange"}, {"ORANGE", "HAIR_RED"}},
      {{"yellow"}, {"BIKERJACKET-HOODYYELLOW_MALE", "BIKERJACKET-HOODYYELLOW_FEMALE"}},
      {{"green"}, {"GREEN", "GREEN_STRIPES"}},
      {{"blue"}, {"BLUE", "BLUE_STRIPES", "3DGLASSES"}},
      {{"teal"}, {"TEAL"}},
      {{"purple"}, {"PURPLE"}},
      {{"pink"}, {"PINK", "BOW"}},
      {{"brown"}, {"BROWN", "BROWN_DARK", "HAIR_BROWN", "HAIR_BROWN_DARK"}},
      // A bruise is a black eye.
      {{"black"}, {"BLACK", "HAIR_BLACK", "GLASSESCLASSIC", "LENSCLASSIC", "BRUISED"}},
      {{"grey", "gray"}, {"GREY", "HAIR_GREY"}},
      {{"blonde", "blond"}, {"HAIR_BLONDE"}},
      {{"gold", "golden"}, {"WRISTWATCH", "VIP_JACKET_MALE", "VIP_JACKET_FEMALE"}}}},
    {"Configs/Localisation/Localisation_es",
     {{{"rojo", "roja", "rojos", "rojas"}, {"RED", "RED_STRIPES", "CLOWNNOSE", "3DGLASSES"}},
      {{"naranja", "naranjas"}, {"ORANGE", "HAIR_RED"}},
      {{"pelirrojo", "pelirroja"}, {"HAIR_RED"}},
      {{"amarillo", "amarilla", "amarillos", "amarillas"},
       {"BIKERJACKET-HOODYYELLOW_MALE", "BIKERJACKET-HOODYYELLOW_FEMALE"}},
      {{"verde", "verdes"}, {"GREEN", "GREEN_STRIPES"}},
      {{"azul", "azules"}, {"BLUE", "BLUE_STRIPES", "3DGLASSES"}},
      // A bruised eye is a purple one.
      {{"morado", "morada", "morados", "moradas"}, {"PURPLE", "BRUISED"}},
      {{"rosa", "rosas"}, {"PINK", "BOW"}},
      {{"marrón", "marrones", "castaño", "castaña"}, {"BROWN", "BROWN_DARK", "HAIR_BROWN", "HAIR_BROWN_DARK"}},
      {{"negro", "negra", "negros", "negras"}, {"BLACK", "HAIR_BLACK", "GLASSESCLASSIC", "LENSCLASSIC"}},
      {{"gris", "grises", "canoso", "canosa"}, {"GREY", "HAIR_GREY"}},
      {{"rubio", "rubia", "rubios", "rubias"}, {"HAIR_BLONDE"}},
      {{"oro", "dorado", "dorada"}, {"WRISTWATCH", "VIP_JACKET_MALE", "VIP_JACKET_FEMALE"}}}},
};

/// The words of a text, in lower case; letters beyond ASCII count as letters.
std::set<std::string> WordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise not reach the set.
    for (const char each : std::string(text) + " ") {
        const auto byte = static_cast<unsigned char>(each);
        // In UTF-8 each byte of a letter beyond ASCII is at least 0x80, so "marrón" stays one
        // word. The cast comes first because isalpha is undefined for negative values other than
        // EOF.
        if (std::isalpha(byte) || byte >= 0x80) {
            word += static_cast<char>(std::tolower(byte));
        } else if (!word.empty()) {
            words.insert(std::exchange(word, ""));
        }
    }
    return words;
}

// A colour that a statement names in words is the colour of what it points at, and so of the culprit's part: "red hair"
// over orange hair misleads.
TEST_F(Cases, EveryColourAStatementNamesIsTheColourOfWhatItMeans) {
    ASSERT_EQ(COLOUR_WORDS.size(), Resources::List("Configs/Localisation").size());
    for (const auto& [file, colours] : COLOUR_WORDS) {
        const Data texts = Data::Parse(Resources::ReadFile(file)->bytes, file)["text"];
        for (const Asset<LevelData>& level : AllCases()) {
            for (int index = 0; const std::string& meaning : level->DrawingClues()) {
                // Texts are numbered from 1, so the first drawing clue goes with "Clue1".
                const std::string statement = texts[level->name][fmt::format("Clue{}", ++index)].Text();
                std::vector<std::string> named;
                for (const std::string_view term : Split(meaning, '&')) {
                    const std::vector<std::string_view> sides = Split(Trim(term), '=');
                    // A negated term says what is absent, so it cannot bear out a colour:
                    // "Hat!=NONE & TopClothesColor=RED" keeps only "RED".
                    if (!sides.front().ends_with('!')) named.emplace_back(sides.at(1));
                }
                const std::set<std::string> words = WordsOf(statement);
                for (const ColourWord& colour : colours) {
                    const bool said =
                        std::ranges::any_of(colour.forms, [&](auto form) { return words.contains(std::string(form)); });
                    const bool meant = std::ranges::any_of(colour.shownBy, [&](std::string_view value) {
                        return std::ranges::any_of(named, [&](const std::string& pattern) {
                            // The clue is the pattern and the table's value is the text, so
                            // "HAIR_BROWN*" matches HAIR_BROWN_DARK and allows "brown".
                            return fnmatch(pattern.c_str(), std::string(value).c_str(), 0) == 0;
                        });
                    });
                    // Works in one direction: a statement may leave out a colour that its clue
                    // means, but may not name one that the clue does not mean.
                    EXPECT_TRUE(!said || meant) << file << ", " << level->name << ": \"" << statement << "\" says "
                                                << colour.forms.front() << " for " << meaning;
                }
            }
        }
    }
}

TEST_F(Cases, ACaseGivesTheSameRowWhateverWasDrawnBefore) {
    LevelData level = RandomCase();
    const std::vector<ShownLook> first = LooksOf(MakeRow(level));
    const Generator afterFirst = Random::Shared();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), first.size());

    // Moves the shared generator elsewhere, so the next two checks fail if a row depends on the
    // state it finds or leaves a different one behind.
    Random::InitState(99);
    EXPECT_EQ(LooksOf(MakeRow(level)), first);
    EXPECT_EQ(Random::Shared(), afterFirst);

    // The culprit stands first. Another seed for the places dresses him anew and only reorders the rest.
    level.positionRandomSeed = "elsewhere";
    const std::vector<ShownLook> moved = LooksOf(MakeRow(level));
    EXPECT_NE(moved.front(), first.front());
    EXPECT_FALSE(std::equal(moved.begin() + 1, moved.end(), first.begin() + 1));
    // Both checks are needed: an unchanged order would pass this one, and five new people would
    // pass the one above.
    EXPECT_TRUE(std::is_permutation(moved.begin() + 1, moved.end(), first.begin() + 1));
}

TEST_F(Cases, TheCulpritStandsWhereTheCaseSaysOrLast) {
    // Six people fill places 0 to 5, so asking for 40 ends at 5.
    for (const auto [asked, place] : {std::pair(0, 0), {3, 3}, {5, 5}, {40, 5}}) {
        LevelData level = RandomCase();
        level.insertGuiltyAtPosition = asked;
        const SuspectRow row = MakeRow(level);
        ASSERT_EQ(row.suspects.size(), 6u);
        EXPECT_EQ(row.suspects[place], row.culprit);
        // People stand 7 units apart along z, so place 3 is at z = 21.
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
    // Runs before a level is set, and must leave no rigs that add to the count after the second
    // call.
    preview->Generate(false);
    preview->SetLevel(level);
    preview->Generate(false);
    StepFrames();

    const std::vector<ConfigurableCharacter*> rigs = preview->Object().GetComponentsInChildren<ConfigurableCharacter>();
    ASSERT_EQ(rigs.size(), inGame.size());
    for (const ConfigurableCharacter* rig : rigs) {
        // The preview sets people 6 units apart towards negative x, so x = -12 is place 2. Taking
        // the place from the position makes the order in which rigs are found irrelevant.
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
        // Keeps the limit below from passing on a view that misses people: a row of six must draw
        // more than 18,000 triangles.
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

    // The 271 calls above were one whole round, so the next begins with the same name. Taking 260
    // leaves the shared cursor beyond the 255 plain names, and GetRandomName then has to start
    // over at names[0].
    EXPECT_EQ(take(RandomAINameManager::GetRandomNameRestricted, 260).front(), restricted.front());
    EXPECT_EQ(RandomAINameManager::GetRandomName(), names[0]);
    EXPECT_EQ(RandomAINameManager::GetRandomName(), names[1]);
}

}  // namespace
