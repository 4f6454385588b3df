#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/cosmetics/project_cosmetic_data.h"

/// Gives every cosmetic the picture that shows it on the player's own officer.
class CosmeticImageAssigner : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CosmeticImageAssigner>& type);

    void Check() const override;

private:
    using Pictures = std::vector<engine::Asset<engine::Texture>>;

    void OnCreate() override;
    void Configure();

    /// Both in the order of m_cosmetic.
    Pictures m_femaleImages;
    Pictures m_maleImages;
    std::vector<engine::Asset<ProjectCosmeticData>> m_cosmetic;
};
