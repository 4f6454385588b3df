#pragma once

#include <map>
#include <string>

#include "engine/scene/transform.h"
#include "game/characters/suspect_row.h"
#include "support/framework_test.h"

class ConfigurableCharacter;
class MaterialSelector;

namespace test {

/// What a person visibly wears, by the names of a look's fields, with "Gender".
using ShownLook = std::map<std::string, std::string>;

/// Reads the rig that is switched on at or below `person`, from its objects and materials alone.
ShownLook LookOf(const engine::Component& person);

/// The framework with the real rigs and colours, and a director that runs no game.
class CastTest : public FrameworkTest {
protected:
    void SetUp() override;

    static engine::SceneObject& Spawn(const std::string& json);
    static ConfigurableCharacter& SpawnRig(const std::string& name);
    static const MaterialSelector& Materials();
    /// Removes the row made before.
    SuspectRow MakeRow(const LevelData& level);

    engine::Handle<engine::SceneObject> m_row;
};

}  // namespace test
