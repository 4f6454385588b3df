/*
 * Turns a look into a visible person. The entry points for men and women both lead to Configure,
 * which settles the three colours, then goes from anchor to anchor switching children on or off,
 * and poses the spine. The component keeps no record of the look: the result lives in the
 * children's active state, the materials and the pose. Random numbers are drawn even where the
 * look names a value, so the shared generator advances equally for everyone.
 */
#include "game/characters/configurable_character.h"

#include "core/ui/ui_animator.h"
#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "game/characters/character_description.h"
#include "game/characters/material_selector.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;

PARADE_COMPONENT(ConfigurableCharacter);

namespace {

/// Nobody goes without a top, a bottom or a face: there, NONE stands for a random one.
enum class Slot { OPTIONAL, REQUIRED };

// An empty field counts as RANDOM, for parts and colours alike.
bool IsRandom(std::string_view value) {
    return value.empty() || value == CharacterDescription::RANDOM;
}

// Looks are written in upper case, so a child may be named in any case.
std::string ValueOf(const Transform& part) {
    return ToUpper(part.Object().Name());
}

/// Takes one draw. An unknown colour gives the first material.
Asset<Material> GetColourMaterial(std::string_view colour, const MaterialSelector::Materials& materials) {
    // Drawn before the colour is looked at, so that a named colour also costs one draw. The upper
    // bound is exclusive: 6 materials give 0 to 5. The list must not be empty.
    const int drawn = Random::Range(0, static_cast<int>(materials.size()));
    if (IsRandom(colour)) return materials.at(static_cast<std::size_t>(drawn));
    const auto match = std::ranges::find_if(
        materials, [&](const Asset<Material>& material) { return ToUpper(material->name) == colour; });
    return match != materials.end() ? *match : materials.at(0);
}

/// Takes two draws, and returns the value that is shown.
std::string SetAccesory(const Transform& anchor, std::string value, const Asset<Material>& material = nullptr,
                        Slot slot = Slot::OPTIONAL) {
    // The value -1 stands for NONE. With 3 children the draw gives -1, 0, 1 or 2, so going without
    // is one of four outcomes.
    const int partOrNone = Random::Range(-1, anchor.ChildCount());
    // This draw cannot give NONE, and counts only if a required part came out as NONE, whether
    // written or drawn. With 3 children, draws of -1 and 2 show the third child.
    const int part = Random::Range(0, anchor.ChildCount());
    if (IsRandom(value)) value = partOrNone < 0 ? CharacterDescription::NONE : ValueOf(anchor.Child(partOrNone));
    if (slot == Slot::REQUIRED && value == CharacterDescription::NONE) value = ValueOf(anchor.Child(part));

    for (const Transform* child : anchor.Children()) {
        // Each child is set, not just the chosen one, which clears an earlier dressing. A word
        // that matches no child, as NONE is meant to, hides them all.
        const bool shown = ValueOf(*child) == value;
        child->Object().SetActive(shown);
        if (!shown || !material) continue;
        // Only the shown variant is coloured, and only the one renderer that the search returns.
        if (auto* renderer = child->Object().GetComponentInChildren<Renderer>()) renderer->SetMaterial(material);
    }
    // The settled value, not the look's own word, lets the caller repeat a random choice
    // elsewhere.
    return value;
}

}  // namespace

void ConfigurableCharacter::Describe(TypeBuilder<ConfigurableCharacter>& type) {
    using Self = ConfigurableCharacter;
    type.Field("heightAnimator", &Self::m_heightAnimator)
        .Field("bodyParts", &Self::m_bodyParts)
        .Field("clothesTopParent", &Self::m_clothesTopParent)
        .Field("clothesBottomParent", &Self::m_clothesBottomParent)
        .Field("neckAccesoriesParent", &Self::m_neckAccesoriesParent)
        .Field("beardsParent", &Self::m_beardsParent)
        .Field("nosesParent", &Self::m_nosesParent)
        .Field("eyebowsParent", &Self::m_eyebowsParent)
        .Field("glassesParent", &Self::m_glassesParent)
        .Field("hairParent", &Self::m_hairParent)
        .Field("hatsParent", &Self::m_hatsParent)
        .Field("ponytailsParent", &Self::m_ponytailsParent)
        .Field("facesDefaultParent", &Self::m_facesDefaultParent)
        .Field("facesHappyParent", &Self::m_facesHappyParent)
        .Field("facesSadParent", &Self::m_facesSadParent)
        .Field("facesSurprisedParent", &Self::m_facesSurprisedParent)
        .Field("facesAngryParent", &Self::m_facesAngryParent)
        .Field("vfxParent", &Self::m_vfxParent)
        .Field("rightHandAccesoryParent", &Self::m_rightHandAccesoryParent)
        .Field("gender", &Self::m_gender)
        .Field("spine", &Self::m_spine)
        .Field("prisionerLook", &Self::m_prisionerLook);
}

void ConfigurableCharacter::OnCreate() {
    // The parts start switched off; a BodyLinker can bring one back from its start onwards.
    VNGameplay::TransformExtensions::DisableAllChildren(*m_bodyParts);
    GameplayEvents::LevelCompleteScreenOpen.Subscribe(this, &ConfigurableCharacter::HideEffects);
    GameplayEvents::LevelCompleteScreenClose.Subscribe(this, &ConfigurableCharacter::ShowEffects);
}

void ConfigurableCharacter::ConfigureMale(const MaleCharacterDescription& look, const MaterialSelector& materials,
                                          bool /*stickData*/) {
    // Only the beard anchor is passed, so the ponytail anchor stays as it was.
    Configure(look, materials, *m_beardsParent, look.Beard);
}

void ConfigurableCharacter::ConfigureFemale(const FemaleCharacterDescription& look, const MaterialSelector& materials,
                                            bool /*stickData*/) {
    Configure(look, materials, *m_ponytailsParent, look.Ponytails);
}

// The order of the draws is part of every case: changing it re-dresses everyone who has a RANDOM part.
void ConfigurableCharacter::Configure(const DressedCharacterDescription& look, const MaterialSelector& materials,
                                      Transform& extraHairParent, const std::string& extraHair) {
    // The draws add up to 36: one for each of 3 colours, two for each of 16 SetAccesory calls, and
    // one for the height.
    const Asset<Material> top = GetColourMaterial(look.TopClothesColor, materials.GetTopClothingColors());
    const Asset<Material> bottom = GetColourMaterial(look.BottomClothesColor, materials.GetBottomClothingColors());
    const Asset<Material> hair = GetColourMaterial(look.HairColor, materials.GetHairColors());

    SetAccesory(*m_clothesTopParent, look.ClothingTop, top, Slot::REQUIRED);
    SetAccesory(*m_clothesBottomParent, look.ClothingBottom, bottom, Slot::REQUIRED);
    SetAccesory(*m_neckAccesoriesParent, look.NeckAccesory);
    SetAccesory(*m_nosesParent, look.Nose);
    SetAccesory(*m_glassesParent, look.Glases);
    SetAccesory(*m_hatsParent, look.Hat);
    // One material serves the hair, the beard or ponytail and the eyebrows, so that their colours
    // agree even when drawn at random.
    SetAccesory(*m_hairParent, look.HairStyle, hair);
    SetAccesory(extraHairParent, extraHair, hair);
    SetAccesory(*m_eyebowsParent, look.Eyebrow, hair);

    // The default face settles the variant, and the four expressions then follow it. Passing
    // look.Face to them instead would let RANDOM give each mood a different face.
    const std::string face = SetAccesory(*m_facesDefaultParent, look.Face, nullptr, Slot::REQUIRED);
    for (const Anchor& expression :
         {m_facesHappyParent, m_facesSadParent, m_facesSurprisedParent, m_facesAngryParent}) {
        // The face is already known here, yet each call still takes its two draws.
        SetAccesory(*expression, face, nullptr, Slot::REQUIRED);
    }

    // The height is drawn between the faces and the effects; moving this call would change which
    // effect or wristwear a RANDOM one gets.
    Common(look.Height);
    SetAccesory(*m_vfxParent, look.VFX);
    SetAccesory(*m_rightHandAccesoryParent, look.RightHandAccesories);
}

void ConfigurableCharacter::Common(std::string height) {
    using Look = CharacterDescription;
    static constexpr const char* HEIGHTS[] = {Look::SMALL, Look::MEDIUM, Look::TALL};
    // Taken even for a fixed height, to keep the count. 0 is small, 1 medium and 2 tall.
    const int drawn = Random::Range(0, static_cast<int>(std::size(HEIGHTS)));
    if (height == Look::RANDOM) height = HEIGHTS[drawn];

    if (height == Look::TALL) {
        m_heightAnimator->PlayAnimation(ANIM_SPINE_TALL);
    } else if (height == Look::MEDIUM) {
        m_heightAnimator->PlayAnimation(ANIM_SPINE_DEFAULT);
    } else {
        m_heightAnimator->PlayAnimation(ANIM_SPINE_SHORT);
    }
}

void ConfigurableCharacter::ConfigureAsPrisioner() {
    // This hides the whole anchors, while dressing switches only their children. Dressing the rig
    // again therefore does not bring the clothes back.
    m_clothesTopParent->Object().SetActive(false);
    m_clothesBottomParent->Object().SetActive(false);
    m_prisionerLook->Object().SetActive(true);
}

void ConfigurableCharacter::ShowInsteadOf(ConfigurableCharacter& other) {
    // The other goes off first, so the two never show together, and a rig passed to itself ends up
    // on.
    other.Object().SetActive(false);
    Object().SetActive(true);
}

void ConfigurableCharacter::HideEffects() {
    // Switching the anchor leaves the chosen effect below it untouched, so ShowEffects restores it
    // without a new draw.
    m_vfxParent->Object().SetActive(false);
}

void ConfigurableCharacter::ShowEffects() {
    m_vfxParent->Object().SetActive(true);
}
