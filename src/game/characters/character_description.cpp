/*
 * Supplies the words that a look may use, and registers the fields that hold them. Each list
 * starts with RANDOM, and the part lists follow it with NONE. ConfigurableCharacter does not read
 * these lists: it compares a word with the upper-cased names of the rig's children or of the
 * materials, and draws RANDOM from those same children or materials. A new word therefore needs a
 * child or material of that name, and a new child can be drawn even if it is not listed here.
 */
#include "game/characters/character_description.h"

#include "engine/assets/reflection.h"

using namespace engine;

namespace {

// clang-format off
constexpr std::string_view HAIR_COLORS[] = {
    "RANDOM", "HAIR_BLACK", "HAIR_BLONDE", "HAIR_BROWN", "HAIR_BROWN_DARK", "HAIR_RED", "HAIR_GREY"};
// Words must be in upper case, as only the material's name is raised before the comparison: "RED"
// finds a material called "Red", but "Red" would not.
constexpr std::string_view TOP_COLORS[] = {
    "RANDOM", "BLACK", "BLUE", "BROWN", "BROWN_DARK", "GREEN", "GREY", "ORANGE", "PINK", "PURPLE", "RED", "TEAL",
    "BLUE_STRIPES", "GREEN_STRIPES", "RED_STRIPES"};
// The same 14 colours as for tops, in another order: position 1 is TEAL here and BLACK there. A
// position must not be carried from one list to the other.
constexpr std::string_view BOTTOM_COLORS[] = {
    "RANDOM", "TEAL", "BLACK", "BLUE", "BLUE_STRIPES", "BROWN", "BROWN_DARK", "GREEN", "GREEN_STRIPES", "GREY",
    "ORANGE", "PINK", "PURPLE", "RED", "RED_STRIPES"};
constexpr std::string_view SKIN_COLORS[] = {"RANDOM", "SKIN_01", "SKIN_02", "SKIN_03"};
// Colours and heights have no NONE, since a person cannot be without them.
constexpr std::string_view HEIGHTS[] = {"RANDOM", "SMALL", "MEDIUM", "TALL"};
constexpr std::string_view NECKWEAR[] = {"RANDOM", "NONE", "BOWTIE", "SCARF", "GLASSES_POCKET"};
// The first words keep the order of the numbered enums in look_enums.h, two places on: NOSE_LONG
// is 0 there and stands at 2 here. CLOWNNOSE has no number, so it comes after those that do.
constexpr std::string_view NOSES[] = {"RANDOM", "NONE", "NOSE_LONG", "NOSE_PRISM", "NOSE_ROUND", "CLOWNNOSE"};
constexpr std::string_view EYEBROWS[] = {
    "RANDOM", "NONE", "EYEBROWS_MED", "EYEBROWS_THICK", "EYEBROWS_THICK_MONO", "EYEBROWS_THIN"};
// 3DGLASSES could not be an enumerator under this name, as a C++ identifier cannot begin with a
// digit.
constexpr std::string_view GLASSES[] = {
    "RANDOM", "NONE", "GLASSESCLASSIC", "GLASSES_ROUND", "LENSCLASSIC", "FAKENOSEGLASSES", "MONOCLE", "3DGLASSES"};
constexpr std::string_view HATS[] = {
    "RANDOM", "NONE", "BOWLERHAT", "CAP", "COWBOYHAT", "MASK", "SLOUCHHAT", "HEADPHONES", "WITCHESHAT", "BIKERHELMET",
    "BANDAGE", "BOW", "SHOWERCAP"};
// Dressing passes the chosen face on to the happy, sad, surprised and angry anchors too, so a face
// needs a child of the same name under all five. Where one lacks it, that expression shows no
// face.
constexpr std::string_view FACES[] = {
    "RANDOM", "NONE", "PLAIN", "MISSINGTEETH", "BRUISED", "BUCKTEETH", "CRAZY", "DRACULA", "FRECKLES", "GRIN", "HAPPY",
    "MESSY", "ROSY", "SCAR01", "SCAR02", "TIRED", "DRUNK", "VANGRY", "ASLEEP", "COLD"};
// Hyphens belong to the names and must match the rig's children. A look's effect starts as NONE,
// not RANDOM, so one appears only where the look asks for it.
constexpr std::string_view EFFECTS[] = {
    "RANDOM", "NONE", "VFX-ANGRY", "VFX-ZZZ", "VFX-RAINDROPS", "VFX-SMELLY", "VFX-CRYING", "VFX-DIZZY",
    "VFX-SHIVERING"};
constexpr std::string_view WRISTWEAR[] = {"RANDOM", "NONE", "WRISTWATCH"};
// NONE may be written for a top or a bottom, but dressing replaces it with a drawn garment.
constexpr std::string_view MALE_TOPS[] = {
    "RANDOM", "NONE", "SHIRT_MALE", "SWEATER_MALE", "TSHIRT_MALE", "SUITTIE", "COAT_MALE", "VIP_JACKET_MALE",
    "BIKERJACKET-HOODYYELLOW_MALE", "BIKERJACKET-HOODYGREY_MALE", "BIKERJACKET-TSHIRTBLACK_MALE"};
constexpr std::string_view MALE_BOTTOMS[] = {"RANDOM", "NONE", "SHORTS_MALE", "TROUSERS_MALE"};
constexpr std::string_view MALE_HAIR[] = {
    "RANDOM", "NONE", "BEANIE", "SHORT_WEDGE", "SHORT_MIDDLEPART", "SHORT_TINTIN", "SHORT_HOCKEY", "SPECIAL_MALVO",
    "LONG_NATURAL", "AFRO", "MOHAWK"};
constexpr std::string_view BEARDS[] = {
    "RANDOM", "NONE", "BEARD_BIG", "BEARD_MOUSTACHE", "BEARD_THIN", "BEARD_THIN_ALT", "MOUSTACHE", "POLICE_MOUSTACHE"};
constexpr std::string_view FEMALE_TOPS[] = {
    "RANDOM", "NONE", "SHIRT_FEMALE", "TSHIRT_FEMALE", "SWEATER_FEMALE", "COAT_FEMALE", "VIP_JACKET_FEMALE",
    "BIKERJACKET-HOODYYELLOW_FEMALE", "BIKERJACKET-HOODYGREY_FEMALE", "BIKERJACKET-TSHIRTBLACK_FEMALE"};
constexpr std::string_view FEMALE_BOTTOMS[] = {"RANDOM", "NONE", "TROUSERS_FEMALE", "SKIRT_FEMALE", "SHORTS_FEMALE"};
// Four styles also occur in the men's list at other positions: SHORT_WEDGE is at 4 here and at 3
// there.
constexpr std::string_view FEMALE_HAIR[] = {
    "RANDOM", "NONE", "LONG_BOB", "LONG_BOGLONGER", "SHORT_WEDGE", "LONG_NATURAL", "SHORT_HOCKEY", "SHORT_MIDDLEPART"};
constexpr std::string_view PONYTAILS[] = {"RANDOM", "NONE", "PIGTAILS", "PONYTAIL_HIGH", "PONYTAIL_LOW"};
// clang-format on

}  // namespace

// The spans own nothing: they point into the arrays above, which last as long as the program. Both
// are constant expressions, so the lists are filled before any dynamic initialiser runs and may be
// read from one.
const CharacterDescription::Values CharacterDescription::HairColorValues = HAIR_COLORS;
const CharacterDescription::Values CharacterDescription::TopClothingColorValues = TOP_COLORS;
const CharacterDescription::Values CharacterDescription::BottomClothingColorValues = BOTTOM_COLORS;
const CharacterDescription::Values CharacterDescription::SkinColorValues = SKIN_COLORS;
const CharacterDescription::Values CharacterDescription::HeightValues = HEIGHTS;
const CharacterDescription::Values DressedCharacterDescription::NeckAccesoriesValues = NECKWEAR;
const CharacterDescription::Values DressedCharacterDescription::NosesValues = NOSES;
const CharacterDescription::Values DressedCharacterDescription::EyebrowsValues = EYEBROWS;
const CharacterDescription::Values DressedCharacterDescription::GlassesValues = GLASSES;
const CharacterDescription::Values DressedCharacterDescription::HatsValues = HATS;
const CharacterDescription::Values DressedCharacterDescription::FacesValues = FACES;
const CharacterDescription::Values DressedCharacterDescription::VFXValues = EFFECTS;
const CharacterDescription::Values DressedCharacterDescription::RightHandAccesoriesValues = WRISTWEAR;
const CharacterDescription::Values MaleCharacterDescription::ClothesTopValues = MALE_TOPS;
const CharacterDescription::Values MaleCharacterDescription::ClothesBottomValues = MALE_BOTTOMS;
const CharacterDescription::Values MaleCharacterDescription::HairStylesValues = MALE_HAIR;
const CharacterDescription::Values MaleCharacterDescription::BeardsValues = BEARDS;
const CharacterDescription::Values FemaleCharacterDescription::ClothesTopValues = FEMALE_TOPS;
const CharacterDescription::Values FemaleCharacterDescription::ClothesBottomValues = FEMALE_BOTTOMS;
const CharacterDescription::Values FemaleCharacterDescription::HairStylesValues = FEMALE_HAIR;
const CharacterDescription::Values FemaleCharacterDescription::PonyTailsValues = PONYTAILS;

void CharacterDescription::Describe(TypeBuilder<CharacterDescription>& type) {
    // No field is tied to its list of words here, so this registration does not reject a word that
    // is not listed.
    type.Field("Height", &CharacterDescription::Height)
        .Field("HairColor", &CharacterDescription::HairColor)
        .Field("TopClothesColor", &CharacterDescription::TopClothesColor)
        .Field("BottomClothesColor", &CharacterDescription::BottomClothesColor);
}

void DressedCharacterDescription::Describe(TypeBuilder<DressedCharacterDescription>& type) {
    // Height and the colours are not repeated, because Base names the struct that registers them.
    type.Base<CharacterDescription>()
        .Field("ClothingTop", &DressedCharacterDescription::ClothingTop)
        .Field("ClothingBottom", &DressedCharacterDescription::ClothingBottom)
        .Field("NeckAccesory", &DressedCharacterDescription::NeckAccesory)
        .Field("Nose", &DressedCharacterDescription::Nose)
        .Field("Eyebrow", &DressedCharacterDescription::Eyebrow)
        .Field("Glases", &DressedCharacterDescription::Glases)
        .Field("HairStyle", &DressedCharacterDescription::HairStyle)
        .Field("Hat", &DressedCharacterDescription::Hat)
        .Field("Face", &DressedCharacterDescription::Face)
        .Field("VFX", &DressedCharacterDescription::VFX)
        .Field("RightHandAccesories", &DressedCharacterDescription::RightHandAccesories);
}

void MaleCharacterDescription::Describe(TypeBuilder<MaleCharacterDescription>& type) {
    // The beard is the one slot that men add. Dressing receives it apart from the rest of the
    // look, as the ponytail is for women.
    type.Base<DressedCharacterDescription>().Field("Beard", &MaleCharacterDescription::Beard);
}

void FemaleCharacterDescription::Describe(TypeBuilder<FemaleCharacterDescription>& type) {
    type.Base<DressedCharacterDescription>().Field("Ponytails", &FemaleCharacterDescription::Ponytails);
}
