#pragma once

#include <vector>

#include "engine/scene/component.h"

class LevelData;
class Suspect;

/// The cells, which show the culprits of solved cases.
class Jail : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Jail>& type);

    /// The culprit just arrested goes into the front cell, and those before him into the others.
    void GeneratePrisioners();
    Suspect& GenerateSuspect(const LevelData& data, engine::Transform& parent) const;
    void Clean();

private:
    engine::Asset<engine::Prefab> m_suspectModel;
    engine::Handle<engine::Transform> m_currentPrisionrContainer;
    std::vector<engine::Handle<engine::Transform>> m_otherPrisionerContainer;
};
