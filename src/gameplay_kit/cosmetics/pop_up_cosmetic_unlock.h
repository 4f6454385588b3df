#pragma once

#include "core/ui/pop_up_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNGameplay {

struct CosmeticData;

/// Shows a cosmetic that has just been won.
class PopUpCosmeticUnlock : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";
    static constexpr float CLOSED_DELAY = 2;

    static void Describe(engine::TypeBuilder<PopUpCosmeticUnlock>& type);

    /// `closeCallback` runs when the pop-up closes by itself, and not when the player closes it first. With
    /// `awardOnClose` the cosmetic is unlocked and equipped either way.
    void Config(engine::Asset<CosmeticData> unlockData, engine::Action closeCallback, bool autoClose,
                bool awardOnClose);
    void OnCloseButtonPressed();
    void TryAwardPrize() const;

    bool AllowHardBackButtonPress() const override { return false; }

private:
    engine::Routine DelayClosed();

    engine::Handle<engine::Image> m_displayImage;
    /// Optional.
    engine::Handle<engine::Text> m_displayName;

    engine::Action m_closeCallback;
    bool m_autoAwardUnlock = false;
    engine::Asset<CosmeticData> m_unlockData;
};

}  // namespace VNGameplay
