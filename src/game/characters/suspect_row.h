#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "game/characters/suspect.h"

class LevelData;

struct SuspectRow {
    /// The distance between neighbours, along the parent's Z.
    static constexpr float SEPARATION = 7.0f;

    std::vector<engine::Handle<Suspect>> suspects;
    engine::Handle<Suspect> culprit;
};

/// Stands the case's people in a row below `parent`. It reseeds the shared generator, so a case always gives the same
/// row.
SuspectRow GenerateSuspectRow(const LevelData& level, const engine::Prefab& suspectModel, engine::Transform& parent);
