/*
 * Turns a dressed rig back into words and sets up the scene that the cast tests share. LookOf
 * finds the rig below a person and asks ShownPart which child of each anchor is switched on,
 * taking that child's name or its material's name as the word. SetUp has to run before Materials
 * is asked for, since the selector is reached through the GameManager spawned there.
 */
#include "game/cast/cast_test.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "game/characters/configurable_character.h"
#include "game/director/game_manager.h"

using namespace engine;

namespace test {
namespace {

// Pairs a look's field with the rig object whose direct children are its possible parts. Level
// files and clues use the same field names, so spellings such as "Glases" have to stay.
constexpr std::pair<const char*, const char*> ANCHORS[] = {{"ClothingTop", "Tops"},
                                                           {"ClothingBottom", "Bottoms"},
                                                           {"NeckAccesory", "Neckwear"},
                                                           {"Nose", "Noses"},
                                                           {"Eyebrow", "Eyebrows"},
                                                           {"Glases", "Glasses"},
                                                           {"HairStyle", "Hair"},
                                                           {"Hat", "Hats"},
                                                           {"Face", "Faces"},
                                                           {"Beard", "Beards"},
                                                           {"Ponytails", "Ponytails"},
                                                           {"VFX", "Effects"},
                                                           {"RightHandAccesories", "Wristwear"},
                                                           {"HappyFace", "HappyFaces"},
                                                           {"SadFace", "SadFaces"},
                                                           {"SurprisedFace", "SurprisedFaces"},
                                                           {"AngryFace", "AngryFaces"}};

constexpr std::pair<const char*, const char*> COLOURED_ANCHORS[] = {
    {"TopClothesColor", "Tops"}, {"BottomClothesColor", "Bottoms"}, {"HairColor", "Hair"}};

const std::map<std::string, std::string, std::less<>> HEIGHTS = {
    {"Spine_Short", "SMALL"}, {"Spine_Default", "MEDIUM"}, {"Spine_Tall", "TALL"}};

const SceneObject* ShownPart(Transform& rig, const char* anchor) {
    const SceneObject* shown = nullptr;
    for (const Transform* part : rig.Search(anchor)->Children()) {
        // Reads the part's own switch, so a part is still found when the group above it is hidden.
        if (!part->Object().IsActiveSelf()) continue;
        // A second active part fails the test but does not stop it; the later one is then
        // returned.
        EXPECT_EQ(shown, nullptr) << "two parts show below " << anchor;
        shown = &part->Object();
    }
    return shown;
}

}  // namespace

ShownLook LookOf(const Component& person) {
    const Handle<ConfigurableCharacter> character = person.Object().GetComponentInChildren<ConfigurableCharacter>();
    Transform& rig = character->GetTransform();

    ShownLook look{{"Gender", character->Gender() == ConfigEnums::Gender::MALE ? "MALE" : "FEMALE"}};
    for (const auto& [field, anchor] : ANCHORS) {
        const SceneObject* part = ShownPart(rig, anchor);
        look[field] = part ? part->Name() : "NONE";
    }
    for (const auto& [field, anchor] : COLOURED_ANCHORS) {
        const SceneObject* part = ShownPart(rig, anchor);
        look[field] = part ? part->GetComponent<Renderer>()->GetMaterial()->name : "NONE";
    }
    // Stature is not a part but an animator state. A state that HEIGHTS does not list makes at()
    // throw.
    look["Height"] =
        HEIGHTS.at(std::string(rig.Search("Stature")->Object().GetComponent<Animator>()->CurrentState().name));
    return look;
}

void CastTest::SetUp() {
    FrameworkTest::SetUp();
    // The selector is given by name and found in the child that is spawned along with the manager.
    Spawn(R"({"components": {"GameManager": {"enabled": false, "materialSelector": "Materials"}},
              "children": [{"name": "Materials", "template": "Prefabs/Characters/MaterialSelector"}]})");
}

SceneObject& CastTest::Spawn(const std::string& json) {
    return Prefab::FromData(Data::Parse(json, "test"))->Instantiate();
}

ConfigurableCharacter& CastTest::SpawnRig(const std::string& name) {
    return *Resources::Require<Prefab>("Prefabs/Characters/" + name)->Instantiate<ConfigurableCharacter>();
}

const MaterialSelector& CastTest::Materials() {
    return GameManager::Instance().GetMaterialSelector();
}

SuspectRow CastTest::MakeRow(const LevelData& level) {
    // The old row goes at once, not at the end of a frame, so two rows do not stand in the scene
    // together. Handles in an earlier SuspectRow are dead from here on.
    if (m_row) m_row->DestroyNow();
    m_row = &SceneObject::Create("Row");
    return GenerateSuspectRow(level, *Resources::Require<Prefab>("Prefabs/Characters/Suspect"), m_row->GetTransform());
}

}  // namespace test
