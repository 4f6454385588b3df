/*
 * Supplies a case's texts and prepares the looks of its characters. Texts are not stored here but
 * looked up by keys built from the case's name, so renaming a case also means renaming its
 * localisation keys. TransferData and Save pass their hook to every look through ForEachLook.
 */
#include "game/levels/level_data.h"

#include "core/localisation/localisation_manager.h"
#include "core/vornel.h"
#include "engine/assets/reflection.h"

using namespace engine;

namespace {

std::string TextOrError(const std::string& key) {
    const std::string text = Vornel::GetLocalisedText(key);
    // An empty text and the localisation fallback both count as missing, so callers have only
    // ERROR_STRING to check for.
    const bool missing = text.empty() || text == VNLocalisation::Localisation::LocalisationManager::FALLBACK_TEXT;
    return missing ? LevelData::ERROR_STRING : text;
}

}  // namespace

void LevelData::Describe(TypeBuilder<LevelData>& type) {
    type.Field("randomSeed", &LevelData::randomSeed)
        .Field("positionRandomSeed", &LevelData::positionRandomSeed)
        .Field("insertGuiltyAtPosition", &LevelData::insertGuiltyAtPosition)
        .Field("caseDescription", &LevelData::m_caseDescription)
        .Field("heightGenderClues", &LevelData::m_heightGenderClues)
        .Field("drawingClues", &LevelData::m_drawingClues)
        .Field("males", &LevelData::males)
        .Field("females", &LevelData::females)
        .Field("solutionGender", &LevelData::m_solutionGender)
        .Field("solutionM", &LevelData::solutionM)
        .Field("solutionF", &LevelData::solutionF);
}

std::string LevelData::GetDescriptionText() const {
    return TextOrError(name + LOSCALISED_DESC_SUFFIX);
}

std::string LevelData::GetClueText(int index) const {
    // Callers count clues from 0 and the keys from 1: index 2 asks for the key ending in 3.
    return TextOrError(name + LOSCALISED_CLUE_SUFFIX + std::to_string(index + 1));
}

void LevelData::TransferData() {
    ForEachLook(&CharacterDescription::TransferData);
}

void LevelData::Save() {
    ForEachLook(&CharacterDescription::SaveData);
}

// Both solutions are visited, whichever gender the case uses. A new look has to be added here, or
// neither hook would reach it.
void LevelData::ForEachLook(void (CharacterDescription::*hook)()) {
    (solutionF.*hook)();
    (solutionM.*hook)();
    for (CharacterDescription& look : males) (look.*hook)();
    for (CharacterDescription& look : females) (look.*hook)();
}
