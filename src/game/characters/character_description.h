#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

/// A look: part by part, the variant that a rig shows. A part's value is the name of a child of its anchor and a colour
/// that of a material, both in upper case; RANDOM is drawn when the look is applied.
struct CharacterDescription {
    /// The words a designer may put in one field.
    using Values = std::span<const std::string_view>;

    static constexpr const char* RANDOM = "RANDOM";
    static constexpr const char* NONE = "NONE";
    static constexpr const char* SMALL = "SMALL";
    static constexpr const char* MEDIUM = "MEDIUM";
    static constexpr const char* TALL = "TALL";

    static const Values HairColorValues;
    static const Values TopClothingColorValues;
    static const Values BottomClothingColorValues;
    static const Values SkinColorValues;
    static const Values HeightValues;

    static void Describe(engine::TypeBuilder<CharacterDescription>& type);

    virtual ~CharacterDescription() = default;

    /// Hooks of a case's maintenance operations. No look has anything to migrate or to save at present.
    virtual void TransferData() {}
    virtual void SaveData() {}

    std::string Height = RANDOM;
    std::string HairColor = RANDOM;
    std::string TopClothesColor = RANDOM;
    std::string BottomClothesColor = RANDOM;
};

/// The part slots that men and women both have.
struct DressedCharacterDescription : CharacterDescription {
    static const Values NeckAccesoriesValues;
    static const Values NosesValues;
    static const Values EyebrowsValues;
    static const Values GlassesValues;
    static const Values HatsValues;
    static const Values FacesValues;
    static const Values VFXValues;
    static const Values RightHandAccesoriesValues;

    static void Describe(engine::TypeBuilder<DressedCharacterDescription>& type);

    std::string ClothingTop = RANDOM;
    std::string ClothingBottom = RANDOM;
    std::string NeckAccesory = RANDOM;
    std::string Nose = RANDOM;
    std::string Eyebrow = RANDOM;
    std::string Glases = RANDOM;
    std::string HairStyle = RANDOM;
    std::string Hat = RANDOM;
    std::string Face = RANDOM;
    std::string VFX = NONE;
    std::string RightHandAccesories = NONE;
};

struct MaleCharacterDescription : DressedCharacterDescription {
    static const Values ClothesTopValues;
    static const Values ClothesBottomValues;
    static const Values HairStylesValues;
    static const Values BeardsValues;

    static void Describe(engine::TypeBuilder<MaleCharacterDescription>& type);

    std::string Beard = RANDOM;
};

struct FemaleCharacterDescription : DressedCharacterDescription {
    static const Values ClothesTopValues;
    static const Values ClothesBottomValues;
    static const Values HairStylesValues;
    static const Values PonyTailsValues;

    static void Describe(engine::TypeBuilder<FemaleCharacterDescription>& type);

    std::string Ponytails = RANDOM;
};
