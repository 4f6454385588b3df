#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "game/characters/character_description.h"
#include "game/characters/config_enums.h"

/// One case, loaded from "LevelData/" and its name: who stands in the row and who did it. The title and the statements
/// are in the language files, under the same name.
class LevelData : public engine::NamedAsset {
public:
    static constexpr const char* LOSCALISED_DESC_SUFFIX = ".Description";
    static constexpr const char* LOSCALISED_CLUE_SUFFIX = ".Clue";
    /// Stands in for a text that is missing.
    static constexpr const char* ERROR_STRING = "_IT WAS MALVO_";

    static void Describe(engine::TypeBuilder<LevelData>& type);

    std::string GetDescriptionText() const;
    /// Statements count from 0.
    std::string GetClueText(int index) const;
    int ClueCount() const { return static_cast<int>(m_drawingClues.size()); }
    /// What each statement means, such as "Hat=COWBOYHAT". The game does not read them; the tests hold cases to them.
    const std::vector<std::string>& DrawingClues() const { return m_drawingClues; }
    ConfigEnums::Gender SolutionGender() const { return m_solutionGender; }

    int Difficulty() const { return m_difficulty; }
    void SetDifficulty(int difficulty) { m_difficulty = difficulty; }
    /// Whether the case was opened as the special file, which pays more.
    bool Special() const { return m_special; }
    void SetSpecial(bool special) { m_special = special; }

    /// Designer maintenance: both run the matching hook of every look.
    void TransferData();
    void Save();

    /// Seeds the innocents' RANDOM parts.
    std::string randomSeed = "caradepanda";
    /// Seeds the innocents' order, then the culprit's RANDOM parts.
    std::string positionRandomSeed = "cochinovolador";
    /// The culprit's place, from 0.
    int insertGuiltyAtPosition = 0;
    std::vector<MaleCharacterDescription> males;
    std::vector<FemaleCharacterDescription> females;
    MaleCharacterDescription solutionM;
    FemaleCharacterDescription solutionF;

private:
    void ForEachLook(void (CharacterDescription::*hook)());

    std::string m_caseDescription;
    std::vector<std::string> m_heightGenderClues;
    std::vector<std::string> m_drawingClues;
    ConfigEnums::Gender m_solutionGender = ConfigEnums::Gender::MALE;
    int m_difficulty = 0;
    bool m_special = false;
};
