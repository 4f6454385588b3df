/*
 * Lists the four colour palettes under the names by which scene data fills them; the code that
 * dresses characters reads them through the getters.
 */
#include "game/characters/material_selector.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(MaterialSelector);

void MaterialSelector::Describe(TypeBuilder<MaterialSelector>& type) {
    type.Field("hairColors", &MaterialSelector::m_hairColors)
        .Field("topClothingColors", &MaterialSelector::m_topClothingColors)
        .Field("bottomClothingColors", &MaterialSelector::m_bottomClothingColors)
        .Field("skinColors", &MaterialSelector::m_skinColors);
}
