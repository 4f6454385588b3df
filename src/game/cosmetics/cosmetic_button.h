#pragma once

#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// Shows the officer's next outfit and how many are won, and changes into it when pressed.
class CosmeticButton : public engine::Component {
public:
    /// With no more outfits than this there is nothing to change into, and the button hides.
    static constexpr int MIN_NUM_UNLOCKS = 1;

    static void Describe(engine::TypeBuilder<CosmeticButton>& type);

    void OnCosmticButtonPressed();

private:
    void OnStart() override;
    void Refresh();
    void UpdateVisuals();
    void CheckIsActive();

    engine::Handle<engine::Image> m_cosmeticIcon;
    /// Optional.
    engine::Handle<engine::Text> m_cosmeticLabel;
    engine::Handle<engine::Text> m_unlockNumDisplay;
};
