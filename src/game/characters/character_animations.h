/*
 * Keeps the state names as constants, so that a slip in a constant's name fails to compile, which
 * a slip in a literal at the place of use would not.
 */
#pragma once

/// The animator states that every person's rig has.
struct CharacterAnimations {
    static constexpr const char* ANIM_CHARACTER_IDLE_01 = "Character_Idle_01";
    static constexpr const char* ANIM_CHARACTER_IDLE_02 = "Character_Idle_02";
    static constexpr const char* ANIM_CHARACTER_IDLE_03 = "Character_Idle_03";
    static constexpr const char* ANIM_CHARACTER_IDLE_04 = "Character_Idle_04";
    static constexpr const char* ANIM_CHARACTER_STEPBACK = "Character_StepBack";
    // The string has to equal the state's name in the rig letter for letter, this spelling
    // included, so it can only change together with the rig.
    static constexpr const char* ANIM_CHARACTER_STEPFOWARD = "Character_StepFoward";
    static constexpr const char* ANIM_CHARACTER_ARRESTED_GUILTY = "Character_Arrested_Guilty";
    static constexpr const char* ANIM_CHARACTER_ARRESTED_INNOCENT = "Character_Arrested_Innocent";
    // Unlike its neighbours, this name has no underscore after "Character", in the constant or in
    // the string.
    static constexpr const char* ANIM_CHARACTERMUGSHOT = "CharacterMugshot";
    static constexpr const char* ANIM_CHARACTER_IDLE_CHAIR_INTERVIEWEE = "Character_Idle_Chair_Interviewee";
    static constexpr const char* ANIM_CHARACTER_IDLE_CHAIR_COP = "Character_Idle_Chair_Cop";
    static constexpr const char* ANIM_CHARACTER_HAPPY = "Character_Happy";
    static constexpr const char* ANIM_CHARACTER_ANGRY_GUILTY = "Character_Angry_Guilty";
    static constexpr const char* ANIM_CHARACTER_SAD_INNOCENT = "Character_Sad_Innocent";
    static constexpr const char* ANIM_CHARACTER_WITNESS_WALK = "Character_Witness_Walk";
};
