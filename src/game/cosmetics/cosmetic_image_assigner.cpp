/*
 * Writes a picture into each listed cosmetic, taken from the female or the male list by the stored
 * officer gender. CosmeticButton reads the same displayImage field when it draws its icon.
 */
#include "game/cosmetics/cosmetic_image_assigner.h"

#include "core/vornel.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "game/gameplay_events.h"
#include "game/hooks/bucket_gameplay.h"
#include "gameplay_kit/progress/game_progress_manager.h"

using namespace engine;

PARADE_COMPONENT(CosmeticImageAssigner);

void CosmeticImageAssigner::Describe(TypeBuilder<CosmeticImageAssigner>& type) {
    type.Field("femaleImages", &CosmeticImageAssigner::m_femaleImages)
        .Field("maleImages", &CosmeticImageAssigner::m_maleImages)
        .Field("cosmetic", &CosmeticImageAssigner::m_cosmetic);
}

void CosmeticImageAssigner::Check() const {
    // The shorter list decides: 5 cosmetics with 5 female and 4 male pictures fail, while surplus
    // pictures pass.
    if (std::min(m_femaleImages.size(), m_maleImages.size()) < m_cosmetic.size()) {
        throw AssetError("every cosmetic needs a female and a male picture");
    }
}

void CosmeticImageAssigner::OnCreate() {
    GameplayEvents::GenderChosedEvent.Subscribe(this, &CosmeticImageAssigner::Configure);
    // Before the first case no officer has been chosen.
    if (VNGameplay::GameProgressManager::CurrentLevel() != 0) Configure();
}

void CosmeticImageAssigner::Configure() {
    // With no stored choice the default of false gives the male pictures.
    const Pictures& pictures = Vornel::GetBool(BucketGameplay::OFFICER_GENDER, false) ? m_femaleImages : m_maleImages;
    for (std::size_t i = 0; i < m_cosmetic.size(); ++i) m_cosmetic[i]->displayImage = pictures.at(i);
}
