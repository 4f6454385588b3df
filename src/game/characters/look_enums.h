/*
 * Gives fixed numbers to colours and parts. Real entries count from 0 and the special ones lie
 * below: RANDOMISE is -1 for colours, but -2 for parts, where -1 is NONE. Entries follow the order
 * of the word lists, so inserting one in the middle renumbers those after it and breaks the match.
 */
#pragma once

// Numbers for the colours and for the basic parts of the look vocabulary. Looks themselves are written in the words of
// character_description.h, which knows more parts than are numbered here.

namespace ColorsEnum {

// A colour's place in its word list is its number plus 1: HAIR_BLACK is 0 here and second there.
enum class HairColors { RANDOMISE = -1, HAIR_BLACK, HAIR_BLONDE, HAIR_BROWN, HAIR_BROWN_DARK, HAIR_RED, HAIR_GREY };
enum class TopClothingColors {
    RANDOMISE = -1,
    BLACK,
    BLUE,
    BROWN,
    BROWN_DARK,
    GREEN,
    GREY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    TEAL,
    BLUE_STRIPES,
    GREEN_STRIPES,
    RED_STRIPES
};
// Numbered apart from the tops: BLACK is 1 here and 0 there, so a cast between the two changes the
// colour.
enum class BottomClothingColors {
    RANDOMISE = -1,
    TEAL,
    BLACK,
    BLUE,
    BLUE_STRIPES,
    BROWN,
    BROWN_DARK,
    GREEN,
    GREEN_STRIPES,
    GREY,
    ORANGE,
    PINK,
    PURPLE,
    RED,
    RED_STRIPES
};
enum class SkinColors { RANDOMISE = -1, SKIN_01, SKIN_02, SKIN_03 };

}  // namespace ColorsEnum

/// The parts that are numbered alike for men and women.
struct SharedAccesoriesEnum {
    // A part's place in its word list is its number plus 2, so BOWTIE, 0 here, stands at 2 there.
    enum class NeckAccesories { RANDOMISE = -2, NONE, BOWTIE, SCARF, GLASSES_POCKET };
    enum class Noses { RANDOMISE = -2, NONE, NOSE_LONG, NOSE_PRISM, NOSE_ROUND };
    enum class Eyebrows { RANDOMISE = -2, NONE, EYEBROWS_MED, EYEBROWS_THICK, EYEBROWS_THICK_MONO, EYEBROWS_THIN };
    enum class Glasses { RANDOMISE = -2, NONE, GLASSESCLASSIC, GLASSES_ROUND, LENSCLASSIC };
    enum class Hats { RANDOMISE = -2, NONE, BOWLERHAT, CAP, COWBOYHAT, MASK, SLOUCHHAT };
    // The numbers end with TIRED at 13; the word list goes on after it.
    enum class Faces {
        RANDOMISE = -2,
        NONE,
        PLAIN,
        MISSINGTEETH,
        BRUISED,
        BUCKTEETH,
        CRAZY,
        DRACULA,
        FRECKLES,
        GRIN,
        HAPPY,
        MESSY,
        ROSY,
        SCAR01,
        SCAR02,
        TIRED
    };
};

// Hats and the other shared enums are one type for both sexes through the base, while those
// declared here are distinct from the women's.
struct MaleAccesoriesEnum : SharedAccesoriesEnum {
    enum class ClothesTop { RANDOMISE = -2, NONE, SHIRT_MALE, SWEATER_MALE, TSHIRT_MALE, SUITTIE, COAT_MALE };
    enum class ClothesBottom { RANDOMISE = -2, NONE, SHORTS_MALE, TROUSERS_MALE };
    enum class HairStyles {
        RANDOMISE = -2,
        NONE,
        BEANIE,
        SHORT_WEDGE,
        SHORT_MIDDLEPART,
        SHORT_TINTIN,
        SHORT_HOCKEY,
        SPECIAL_MALVO,
        LONG_NATURAL
    };
    enum class Beards {
        RANDOMISE = -2,
        NONE,
        BEARD_BIG,
        BEARD_MOUSTACHE,
        BEARD_THIN,
        BEARD_THIN_ALT,
        MOUSTACHE,
        POLICE_MOUSTACHE
    };
};

struct FemaleAccesoriesEnum : SharedAccesoriesEnum {
    // TSHIRT_FEMALE is 1, whereas TSHIRT_MALE is 2.
    enum class ClothesTop { RANDOMISE = -2, NONE, SHIRT_FEMALE, TSHIRT_FEMALE, SWEATER_FEMALE, COAT_FEMALE };
    enum class ClothesBottom { RANDOMISE = -2, NONE, TROUSERS_FEMALE, SKIRT_FEMALE, SHORTS_FEMALE };
    enum class HairStyles {
        RANDOMISE = -2,
        NONE,
        LONG_BOB,
        LONG_BOGLONGER,
        SHORT_WEDGE,
        LONG_NATURAL,
        SHORT_HOCKEY,
        SHORT_MIDDLEPART
    };
    enum class PonyTails { RANDOMISE = -2, NONE, PIGTAILS, PONYTAIL_HIGH, PONYTAIL_LOW };
};
