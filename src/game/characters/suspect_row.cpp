/*
 * Builds the row of people for a case: each look from the line-up becomes an instance of the
 * suspect prefab, which is then placed and set idling.
 */
#include "game/characters/suspect_row.h"

#include "engine/scene/prefab.h"
#include "game/levels/line_up.h"

using namespace engine;

SuspectRow GenerateSuspectRow(const LevelData& level, const Prefab& suspectModel, Transform& parent) {
    const LineUp lineUp = LineUpCase(level, [&](const auto& look) {
        Handle<Suspect> suspect = suspectModel.Instantiate<Suspect>(&parent);
        suspect->Configure(look, false);
        return suspect;
    });

    float z = 0;
    for (const Handle<Suspect>& suspect : lineUp.people) {
        suspect->GetTransform().SetLocalPosition({0, 0, z});
        suspect->RandomIdle();
        // Three people stand at z 0, 7 and 14.
        z += SuspectRow::SEPARATION;
    }
    return {lineUp.people, lineUp.culprit};
}
