/*
 * Dresses rigs, suspects and the witness, moves them with events and simulated time, and reads the
 * result back from the scene. The vocabulary tests go from SlotsOf, which pairs each field with
 * its words, through Dress to LookOf, and also compare the shared random generator. The tests of
 * movement spawn a suspect, call Step to let time pass, and then read flags, bone positions
 * through Part and the animation's name through StateOf. Time moves only when a test steps it, so
 * the order of actions and steps is part of what is checked.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/ui/ui_animator.h"
#include "engine/base/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/describe.h"
#include "game/cast/cast_test.h"
#include "game/characters/character_description.h"
#include "game/characters/clothing_fix.h"
#include "game/characters/configurable_character.h"
#include "game/characters/witness.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;
using namespace test;
using Male = MaleCharacterDescription;
using Female = FemaleCharacterDescription;

namespace {

template <class Look>
struct Slot {
    const char* name;
    // A pointer to the member lets one loop write any field of either kind of look.
    std::string Look::* field;
    CharacterDescription::Values values;
};

// The caller passes the one slot that the two looks do not share, Beard or Ponytails; the other
// fifteen have the same names in both.
template <class Look>
std::vector<Slot<Look>> SlotsOf(Slot<Look> extraHair) {
    return {extraHair,
            {"Height", &Look::Height, Look::HeightValues},
            {"HairColor", &Look::HairColor, Look::HairColorValues},
            {"TopClothesColor", &Look::TopClothesColor, Look::TopClothingColorValues},
            {"BottomClothesColor", &Look::BottomClothesColor, Look::BottomClothingColorValues},
            {"ClothingTop", &Look::ClothingTop, Look::ClothesTopValues},
            {"ClothingBottom", &Look::ClothingBottom, Look::ClothesBottomValues},
            {"NeckAccesory", &Look::NeckAccesory, Look::NeckAccesoriesValues},
            {"Nose", &Look::Nose, Look::NosesValues},
            {"Eyebrow", &Look::Eyebrow, Look::EyebrowsValues},
            {"Glases", &Look::Glases, Look::GlassesValues},
            {"HairStyle", &Look::HairStyle, Look::HairStylesValues},
            {"Hat", &Look::Hat, Look::HatsValues},
            {"Face", &Look::Face, Look::FacesValues},
            {"VFX", &Look::VFX, Look::VFXValues},
            {"RightHandAccesories", &Look::RightHandAccesories, Look::RightHandAccesoriesValues}};
}

SceneObject& Part(const Component& person, std::string_view path) {
    const Handle<ConfigurableCharacter> rig = person.Object().GetComponentInChildren<ConfigurableCharacter>();
    return Handle(rig->GetTransform().Search(path))->Object();
}

std::string StateOf(const Component& person) {
    return person.Object().GetComponentInChildren<VNCore::UI::UIAnimator>()->GetCurrentAnim();
}

// The two Dress overloads choose the configuring call by the type of the look, so the templates
// below serve both rigs.
class Characters : public CastTest {
protected:
    static ShownLook Dress(ConfigurableCharacter& rig, const Male& look) {
        rig.ConfigureMale(look, Materials());
        return LookOf(rig);
    }

    static ShownLook Dress(ConfigurableCharacter& rig, const Female& look) {
        rig.ConfigureFemale(look, Materials());
        return LookOf(rig);
    }

    template <class Look>
    static Suspect& SpawnSuspect(const Look& look, bool prisoner = false) {
        Suspect& suspect = *Spawn(R"({"template": "Prefabs/Characters/Suspect"})").GetComponent<Suspect>();
        suspect.Configure(look, prisoner);
        return suspect;
    }

    template <class Look>
    static void ExpectEveryWordToShow(ConfigurableCharacter& rig, const std::vector<Slot<Look>>& slots) {
        constexpr int DRAWS = 36;
        const std::set<std::string> neverEmpty{"ClothingTop", "ClothingBottom", "Face"};
        for (const Slot<Look>& slot : slots) {
            for (const std::string_view value : slot.values) {
                SCOPED_TRACE(std::string(slot.name) + " " + std::string(value));
                Look look;
                // Gives HairColor a part to show on, as LookOf reports "NONE" for the colour of
                // absent hair. It is set before the slot's own value, so the HairStyle slot still
                // replaces it.
                look.HairStyle = "LONG_NATURAL";
                look.*slot.field = value;
                // Dressing has to use exactly 36 draws whatever the words are. If a fixed word
                // saved a draw, changing one person's look would alter everyone dressed after him
                // from the same seed.
                Generator expected = Random::Shared();
                for (int draw = 0; draw < DRAWS; ++draw) expected.Next();

                const ShownLook shown = Dress(rig, look);
                EXPECT_EQ(Random::Shared(), expected);
                for (const std::string& name : neverEmpty) EXPECT_NE(shown.at(name), "NONE");
                for (const char* face : {"HappyFace", "SadFace", "SurprisedFace", "AngryFace"}) {
                    EXPECT_EQ(shown.at(face), shown.at("Face"));
                }
                // The word cannot be foretold for RANDOM, nor for NONE in a slot that is filled
                // regardless. The checks above have still run for both.
                if (value == "RANDOM" || (value == "NONE" && neverEmpty.contains(slot.name))) continue;
                EXPECT_EQ(shown.at(slot.name), value);
            }
        }
    }
};

TEST_F(Characters, EveryWordOfTheVocabularyShowsOnItsRigInThirtySixDraws) {
    // One rig goes through all the looks in turn, so a part left on from the look before shows up
    // in LookOf as a second part.
    ExpectEveryWordToShow(SpawnRig("Male"), SlotsOf<Male>({"Beard", &Male::Beard, Male::BeardsValues}));
    ExpectEveryWordToShow(SpawnRig("Female"),
                          SlotsOf<Female>({"Ponytails", &Female::Ponytails, Female::PonyTailsValues}));
}

TEST_F(Characters, ChanceCanLeaveASlotEmptyAndUnknownWordsFallBack) {
    ConfigurableCharacter& rig = SpawnRig("Male");
    std::map<std::string, int> neckwear;
    Random::InitState(1);
    for (int person = 0; person < 400; ++person) ++neckwear[Dress(rig, Male()).at("NeckAccesory")];
    EXPECT_EQ(neckwear.size(), 4u);
    // NONE is one of four equally likely outcomes: 400 / 4 = 100, with room for chance.
    EXPECT_NEAR(neckwear["NONE"], 100, 30);

    Male look;
    look.Hat = "TOPHAT";
    look.TopClothesColor = "green";
    look.Height = "GIANT";
    const ShownLook shown = Dress(rig, look);
    // Hat can be empty and so falls back to NONE, while colour and height fall back to a real
    // value. Words are case-sensitive: "green" is not GREEN.
    EXPECT_EQ(shown.at("Hat"), "NONE");
    EXPECT_EQ(shown.at("TopClothesColor"), "BLACK");
    EXPECT_EQ(shown.at("Height"), "SMALL");
}

TEST_F(Characters, TheThreeHeightsDifferByMoreThanAUnit) {
    float below = 0;
    for (const char* height : {"SMALL", "MEDIUM", "TALL"}) {
        Female look;
        look.Height = height;
        const Suspect& suspect = SpawnSuspect(look);
        Step(0.5);
        const float eyes = Part(suspect, "Face").GetTransform().Position().y;
        // Each height is compared with the one before it, so the order SMALL, MEDIUM, TALL
        // matters.
        EXPECT_GT(eyes, below + 1) << height;
        below = eyes;
    }
}

TEST_F(Characters, BareLimbsFollowTheClothesThroughEveryChange) {
    ConfigurableCharacter& rig = SpawnRig("Female");
    const auto bareParts = [&] {
        StepFrames();
        return Part(rig, "BodyParts").GetComponentsInChildren<Renderer>().size();
    };
    // A T-shirt bares one part, and so do shorts or a skirt: T-shirt and skirt make 2, shirt and
    // skirt 1, shirt and trousers 0. The last outfit goes from 0 back to 2, so hidden limbs must
    // be able to return.
    const std::tuple<const char*, const char*, std::size_t> outfits[] = {
        {"TSHIRT_FEMALE", "SHORTS_FEMALE", 2},  {"COAT_FEMALE", "SKIRT_FEMALE", 1},
        {"COAT_FEMALE", "SHORTS_FEMALE", 1},    {"SHIRT_FEMALE", "SKIRT_FEMALE", 1},
        {"SHIRT_FEMALE", "TROUSERS_FEMALE", 0}, {"TSHIRT_FEMALE", "SKIRT_FEMALE", 2}};
    for (const auto& [top, bottom, bare] : outfits) {
        Female look;
        look.ClothingTop = top;
        look.ClothingBottom = bottom;
        Dress(rig, look);
        EXPECT_EQ(bareParts(), bare) << top << " " << bottom;
    }

    rig.ConfigureAsPrisioner();
    EXPECT_EQ(bareParts(), 0u);
    EXPECT_TRUE(Part(rig, "PrisonOutfit").IsActiveInHierarchy());
    EXPECT_FALSE(Part(rig, "Tops").IsActiveSelf());
}

TEST_F(Characters, EffectsHideBehindTheVerdict) {
    Male look;
    look.VFX = "VFX-ZZZ";
    const SceneObject& effect = Part(SpawnSuspect(look), "VFX-ZZZ");
    GameplayEvents::LevelCompleteScreenOpen.Send();
    // Asks about the hierarchy, so it holds whether the effect itself or something above it is
    // switched off.
    EXPECT_FALSE(effect.IsActiveInHierarchy());
    GameplayEvents::LevelCompleteScreenClose.Send();
    EXPECT_TRUE(effect.IsActiveInHierarchy());
}

TEST_F(Characters, ASuspectStepsOutAndBackIntoAnIdle) {
    Suspect& suspect = SpawnSuspect(Male());
    const Transform& hips = Part(suspect, "Hips").GetTransform();
    int arrived = 0;
    GameplayEvents::ShowArrestButton.Subscribe(&suspect, [&] { ++arrived; });

    suspect.StepFoward();
    Step(0.2);
    EXPECT_TRUE(suspect.IsChangingPosition());
    // The suspect counts as in line until he arrives, so both flags are true during the step out.
    EXPECT_TRUE(suspect.IsInLine());
    Step(2);
    EXPECT_FALSE(suspect.IsChangingPosition());
    EXPECT_FALSE(suspect.IsInLine());
    EXPECT_EQ(arrived, 1);
    // A step out is 3 units along x, measured at the hips because that is where the body is.
    EXPECT_NEAR(hips.Position().x, 3, 0.1);

    suspect.Stepback();
    Step(2);
    EXPECT_FALSE(suspect.IsChangingPosition());
    EXPECT_TRUE(suspect.IsInLine());
    EXPECT_NEAR(hips.Position().x, 0, 0.1);
    EXPECT_THAT(StateOf(suspect), testing::StartsWith("Character_Idle_0"));
}

TEST_F(Characters, AnArrestInMidStepLeavesTheSuspectOutOfLineSoThatHeIsSentBack) {
    Suspect& suspect = SpawnSuspect(Female());
    suspect.StepFoward();
    Step(0.2);
    suspect.PlayArrestedAnimation(false);
    Step(2);
    // At 0.2 seconds he still counted as in line. The arrest has to clear that although the step
    // was not finished, or nothing would show that he must go back.
    EXPECT_FALSE(suspect.IsInLine());
    EXPECT_FALSE(suspect.IsChangingPosition());
    EXPECT_TRUE(Part(suspect, "Sad").IsActiveInHierarchy());

    suspect.Stepback();
    Step(1);
    EXPECT_FALSE(Part(suspect, "Sad").IsActiveInHierarchy());
    EXPECT_TRUE(Part(suspect, "Faces").IsActiveInHierarchy());
}

TEST_F(Characters, APressTouchesTheSuspectUnlessItIsOnTheNotepad) {
    FinishLoading();
    Suspect& suspect = SpawnSuspect(Male());
    Spawn(R"({"position": [31, 6, 0], "rotation": [0, -90, 0], "components": {"Camera": {}}})");
    Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [
              {"name": "NotepadZoom", "rect": {"anchor": [0, 0, 1, 0.45]}, "components": {"Button": {}}}]})");
    std::vector<Suspect*> touched;
    GameplayEvents::PlayerTouched.Subscribe(&suspect, [&](Suspect* who) { touched.push_back(who); });
    StepFrames();

    // The button covers the full width and 0.45 of the height. The two taps share their x and fall
    // on either side of its edge, at 400 and 500.
    Tap({270, 400});
    EXPECT_THAT(touched, testing::IsEmpty());
    Tap({270, 500});
    EXPECT_THAT(touched, testing::ElementsAre(&suspect));
}

TEST_F(Characters, TheTutorialArrowShowsOverEitherRigUntilTheArrest) {
    const Asset<Prefab> arrow =
        Prefab::FromData(Data::Parse(R"({"name": "Arrow", "children": [{"name": "Tip"}]})", "test"));
    // Both suspects exist before the loop starts, so the second one meets the first one's arrest
    // before he has an arrow, and must still show his own afterwards.
    for (Suspect* suspect : {&SpawnSuspect(Male()), &SpawnSuspect(Female())}) {
        suspect->SpawnFTUEArrow(*arrow);
        // A handle turns false once its object is destroyed, where a plain reference would dangle.
        const Handle<SceneObject> tip = &Part(*suspect, "Hats/Arrow/Tip");
        EXPECT_TRUE(tip->IsActiveInHierarchy());
        // Checked on the arrow's child, so the layer has to reach the objects below the arrow too.
        EXPECT_EQ(tip->GetLayer(), Layer::Named("FTUECam"));
        GameplayEvents::PersonArrested.Send();
        StepFrames();
        EXPECT_FALSE(tip);
    }
}

TEST_F(Characters, TheWitnessOfALevelIsAlwaysTheSameAndIsSeatedInTime) {
    Witness& witness = *Spawn(R"({"template": "Prefabs/Characters/Witness"})").GetComponent<Witness>();
    std::set<std::string> genders;
    std::set<ShownLook> looks;
    for (int level = 0; level < 8; ++level) {
        EXPECT_FALSE(witness.Object().IsActiveSelf());
        GameplayEvents::GameStarted.Send();
        const ShownLook look = LookOf(witness);
        // Fetched after GameStarted in each round, because another level may switch on the other
        // rig with its own hips.
        const Transform& hips = Part(witness, "Hips").GetTransform();
        EXPECT_GT(std::abs(hips.Position().x), 10);
        Step(2.2);
        EXPECT_NEAR(hips.Position().x, 0, 0.01);
        EXPECT_EQ(StateOf(witness), "Character_Idle_Chair_Interviewee");

        GameplayEvents::RestartedGame.Send();
        GameplayEvents::GameStarted.Send();
        EXPECT_EQ(LookOf(witness), look);
        genders.insert(look.at("Gender"));
        looks.insert(look);
        // The restart hides the witness again, as the top of the loop expects, and completing the
        // stage moves on to the next level. Without that, all eight rounds would show one look.
        GameplayEvents::RestartedGame.Send();
        VNGameplay::GameProgressManager::Instance().CompleteStage(1, -1);
    }
    EXPECT_EQ(genders.size(), 2u);
    EXPECT_EQ(looks.size(), 8u);
}

TEST_F(Characters, ClothingFixMovesAGarmentToTheTargetsBones) {
    Transform& top = Spawn(R"({"children": [
        {"name": "Target", "children": [{"name": "Arm"}],
         "components": {"SkinnedMeshRenderer": {"skin": {"Arm": "Models/Characters/Badge"}}}},
        {"name": "Garment", "children": [{"name": "Arm"}, {"name": "Tail"}],
         "components": {"SkinnedMeshRenderer": {"skin": {"Arm, Tail": "Models/Characters/Badge"}},
                        "ClothingFix": {"targetSkin": "Target"}}}]})")
                         .GetTransform();
    SceneObject& garment = top.Find("Garment")->Object();
    // Drops what was logged while spawning, so the last check sees only the messages of Fix.
    TakeLog();
    garment.GetComponent<ClothingFix>()->Fix();

    // Tail has no counterpart below Target and becomes null, but keeps its place. The list stays
    // as long as before, and Arm stays first.
    EXPECT_THAT(garment.GetComponent<SkinnedMeshRenderer>()->Bones(),
                testing::ElementsAre(top.Find("Target/Arm"), nullptr));
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::EndsWith("Get Bones\nArm\n"),
                                                testing::EndsWith("Unable to map bone \"Tail\" to target skeleton."),
                                                testing::EndsWith("Add Bones\nArm\nTail\n")));
}

}  // namespace
