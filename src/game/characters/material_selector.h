#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
}

/// The colours that looks choose from. A material's name, in upper case, is its colour value.
class MaterialSelector : public engine::Component {
public:
    using Materials = std::vector<engine::Asset<engine::Material>>;

    static void Describe(engine::TypeBuilder<MaterialSelector>& type);

    const Materials& GetHairColors() const { return m_hairColors; }
    const Materials& GetTopClothingColors() const { return m_topClothingColors; }
    const Materials& GetBottomClothingColors() const { return m_bottomClothingColors; }
    const Materials& GetSkinColors() const { return m_skinColors; }

private:
    Materials m_hairColors;
    Materials m_topClothingColors;
    Materials m_bottomClothingColors;
    Materials m_skinColors;
};
