#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "game/characters/config_enums.h"

namespace VNCore::UI {
class UIAnimator;
}

class MaterialSelector;
struct DressedCharacterDescription;
struct FemaleCharacterDescription;
struct MaleCharacterDescription;

/// Dresses a rig from a look: below each part's anchor it switches on the one child that the look names.
class ConfigurableCharacter : public engine::Component {
public:
    static constexpr const char* ANIM_SPINE_TALL = "Spine_Tall";
    static constexpr const char* ANIM_SPINE_SHORT = "Spine_Short";
    static constexpr const char* ANIM_SPINE_DEFAULT = "Spine_Default";

    static void Describe(engine::TypeBuilder<ConfigurableCharacter>& type);

    /// Both take 36 draws of the shared generator whatever the look says, so that changing one part of one person
    /// leaves everybody who is dressed afterwards as they were.
    void ConfigureMale(const MaleCharacterDescription& look, const MaterialSelector& materials, bool stickData = false);
    void ConfigureFemale(const FemaleCharacterDescription& look, const MaterialSelector& materials,
                         bool stickData = false);
    void ConfigureAsPrisioner();
    /// Switches this rig on and the other off.
    void ShowInsteadOf(ConfigurableCharacter& other);

    engine::Transform& GetHatParent() const { return *m_hatsParent; }
    ConfigEnums::Gender Gender() const { return m_gender; }

private:
    using Anchor = engine::Handle<engine::Transform>;

    void OnCreate() override;
    /// `extraHair` is a man's beard or a woman's ponytail.
    void Configure(const DressedCharacterDescription& look, const MaterialSelector& materials,
                   engine::Transform& extraHairParent, const std::string& extraHair);
    /// Takes one draw, and poses the spine for that height.
    void Common(std::string height);
    void HideEffects();
    void ShowEffects();

    engine::Handle<VNCore::UI::UIAnimator> m_heightAnimator;
    Anchor m_bodyParts;
    Anchor m_clothesTopParent;
    Anchor m_clothesBottomParent;
    Anchor m_neckAccesoriesParent;
    Anchor m_beardsParent;
    Anchor m_nosesParent;
    Anchor m_eyebowsParent;
    Anchor m_glassesParent;
    Anchor m_hairParent;
    Anchor m_hatsParent;
    Anchor m_ponytailsParent;
    Anchor m_facesDefaultParent;
    Anchor m_facesHappyParent;
    Anchor m_facesSadParent;
    Anchor m_facesSurprisedParent;
    Anchor m_facesAngryParent;
    Anchor m_vfxParent;
    Anchor m_rightHandAccesoryParent;
    ConfigEnums::Gender m_gender = ConfigEnums::Gender::MALE;
    Anchor m_spine;
    Anchor m_prisionerLook;
};
