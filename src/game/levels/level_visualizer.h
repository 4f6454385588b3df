#pragma once

#include "engine/scene/component.h"

class LevelData;
class MaterialSelector;

/// A designer's preview: it stands a case's people side by side, as the game would dress and order them.
class LevelVisualizer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LevelVisualizer>& type);

    void SetLevel(engine::Asset<LevelData> level) { m_level = std::move(level); }
    /// Replaces the object's children.
    void Generate(bool stickdata);

private:
    engine::Handle<MaterialSelector> m_materialSelector;
    engine::Asset<engine::Prefab> m_maleModel;
    engine::Asset<engine::Prefab> m_femaleModel;
    engine::Asset<LevelData> m_level;
};
