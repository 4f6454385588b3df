/*
 * Fills the jail with one model per solved case and empties it again. LevelManager's list of
 * completed cases decides who appears: its first name goes to the front container, and the names
 * after it fill the other containers in order. Filling does not empty the containers first, so
 * Clean has to run before a second fill or models would share a cell.
 */
#include "game/director/jail.h"

#include "engine/scene/describe.h"
#include "game/characters/suspect.h"
#include "game/levels/level_manager.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;
using VNGameplay::TransformExtensions::DestroyAllChildren;

PARADE_COMPONENT(Jail);

void Jail::Describe(TypeBuilder<Jail>& type) {
    type.Field("suspectModel", &Jail::m_suspectModel)
        .Field("currentPrisionrContainer", &Jail::m_currentPrisionrContainer)
        .Field("otherPrisionerContainer", &Jail::m_otherPrisionerContainer);
}

void Jail::GeneratePrisioners() {
    const LevelManager& levels = LevelManager::Instance();
    const std::vector<std::string>& solved = levels.CompletedLevels();
    if (solved.empty()) return;

    if (const auto latest = levels.SearchByName(solved.front())) {
        // The arrested animation comes after the random idle that GenerateSuspect has just asked
        // for, and only the front prisoner gets it.
        GenerateSuspect(*latest, *m_currentPrisionrContainer).PlayArrestedAnimation(true);
    }
    auto cell = m_otherPrisionerContainer.begin();
    // With solved cases A, B, C and D and two other cells, B and C are shown and D is left out.
    // The cell advances only when a name is found, so an unknown case leaves no gap.
    for (auto name = solved.begin() + 1; name != solved.end() && cell != m_otherPrisionerContainer.end(); ++name) {
        if (const auto level = levels.SearchByName(*name)) GenerateSuspect(*level, **cell++);
    }
}

Suspect& Jail::GenerateSuspect(const LevelData& data, Transform& parent) const {
    const Handle<Suspect> prisoner = m_suspectModel->Instantiate<Suspect>(&parent);
    prisoner->ConfigureAsCulprit(data, true);
    prisoner->RandomIdle();
    return *prisoner;
}

void Jail::Clean() {
    DestroyAllChildren(*m_currentPrisionrContainer);
    for (const Handle<Transform>& cell : m_otherPrisionerContainer) DestroyAllChildren(*cell);
}
