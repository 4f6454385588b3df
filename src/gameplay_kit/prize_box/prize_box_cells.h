#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNCore::UI {
class UIAnimator;
}

namespace VNGameplay {

class PopUpPrizeBox;

/// One chest of the prize box. Its animator goes on from each opening state to that state's loop by itself.
class PrizeBoxCell : public engine::Component {
public:
    static constexpr const char* ANIM_PRIZECHESTCELL_DEFAULT = "PrizeChestCell-Default";
    static constexpr const char* ANIM_PRIZECHESTCELL_IDLESHAKE = "PrizeChestCell-IdleShake";
    static constexpr const char* ANIM_PRIZECHESTCELL_CHESTOPEN = "PrizeChestCell-ChestOpen";
    static constexpr const char* ANIM_PRIZECHESTCELL_CHESTOPENLOOP = "PrizeChestCell-ChestOpenLoop";
    static constexpr const char* ANIM_PRIZECHESTCELL_TOPPRIZEOPEN = "PrizeChestCell-TopPrizeOpen";
    static constexpr const char* ANIM_PRIZECHESTCELL_TOPPRIZELOOP = "PrizeChestCell-TopPrizeLoop";

    static void Describe(engine::TypeBuilder<PrizeBoxCell>& type);

    void Config(PopUpPrizeBox& parent);
    void OnPress();
    void Wiggle();

private:
    void RevealCosmetic();
    void RevealMoney(int amount);
    void PlayOpening(const char* stateName);

    engine::Handle<VNCore::UI::UIAnimator> m_anim;
    engine::Handle<engine::Text> m_prizeAmount;
    engine::Handle<engine::Image> m_prizeImage;

    engine::Handle<PopUpPrizeBox> m_parent;
    bool m_isOpen = false;
};

/// The place of one key. The key itself is the animator's object, so the place stays in its row when the key is used.
class PrizeBoxKeyCell : public engine::Component {
public:
    static constexpr const char* ANIM_PRIZECHEST_KEYIDLE = "PrizeChest-KeyIdle";
    static constexpr const char* ANIM_PRIZECHEST_KEYAWARDED = "PrizeChest-KeyAwarded";
    static constexpr const char* ANIM_PRIZECHEST_KEYLOCKED = "PrizeChest-KeyLocked";
    static constexpr const char* ANIM_PRIZECHEST_KEYUNLOCKED = "PrizeChest-KeyUnlocked";

    static void Describe(engine::TypeBuilder<PrizeBoxKeyCell>& type);

    void UseKey();
    void ShowKey();
    void PlayRewardedAnim(engine::Action callback);
    void PlayLockedAnim();
    void PlayUnlockedAnim();

private:
    engine::Handle<VNCore::UI::UIAnimator> m_anim;
};

}  // namespace VNGameplay
