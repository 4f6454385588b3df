/*
 * Builds a row of dressed characters from one case under this object. LineUpCase settles the order
 * and calls back for each look, and Generate then spaces out the rigs it returns.
 */
#include "game/levels/level_visualizer.h"

#include "engine/scene/describe.h"
#include "game/characters/configurable_character.h"
#include "game/characters/material_selector.h"
#include "game/levels/line_up.h"
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;

PARADE_COMPONENT(LevelVisualizer);

namespace {

// The row runs towards negative x: 0, -6, -12 and so on.
constexpr float STEP_X = -6;

}  // namespace

void LevelVisualizer::Describe(TypeBuilder<LevelVisualizer>& type) {
    type.Field("materialSelector", &LevelVisualizer::m_materialSelector)
        .Field("maleModel", &LevelVisualizer::m_maleModel)
        .Field("femaleModel", &LevelVisualizer::m_femaleModel)
        .Field("level", &LevelVisualizer::m_level);
}

void LevelVisualizer::Generate(bool stickdata) {
    // Done before the level is checked, so generating without a level clears the old row.
    VNGameplay::TransformExtensions::DestroyAllChildren(GetTransform());
    if (!m_level) return;

    const LineUp lineUp = LineUpCase(*m_level, [&]<class Look>(const Look& look) {
        constexpr bool female = std::same_as<Look, FemaleCharacterDescription>;
        const Prefab& model = female ? *m_femaleModel : *m_maleModel;
        Handle<ConfigurableCharacter> rig = model.Instantiate<ConfigurableCharacter>(&GetTransform());
        // Decided at compile time, because `look` has a different type in each case and the branch
        // not taken is discarded.
        if constexpr (female) {
            rig->ConfigureFemale(look, *m_materialSelector, stickdata);
        } else {
            rig->ConfigureMale(look, *m_materialSelector, stickdata);
        }
        return rig;
    });

    float x = 0;
    for (const Handle<ConfigurableCharacter>& rig : lineUp.people) {
        rig->GetTransform().SetLocalPosition({x, 0, 0});
        x += STEP_X;
    }
}
