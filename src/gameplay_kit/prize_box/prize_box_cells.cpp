/*
 * Shows the chests and keys of the prize box and plays their animations, while the box keeps the
 * rules. A press asks the box whether a chest may open, draws the next value, reveals it as money
 * or cosmetic, and then has the box spend a key. The end of the opening animation is reported to
 * the box, which waits for it before it offers more keys or closes.
 */
#include "gameplay_kit/prize_box/prize_box_cells.h"

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/cosmetics/pop_up_cosmetic_unlock.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/prize_box/pop_up_prize_box.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(PrizeBoxCell);
PARADE_COMPONENT(PrizeBoxKeyCell);

void PrizeBoxCell::Describe(TypeBuilder<PrizeBoxCell>& type) {
    type.Field("anim", &PrizeBoxCell::m_anim)
        .Field("prizeAmount", &PrizeBoxCell::m_prizeAmount)
        .Field("prizeImage", &PrizeBoxCell::m_prizeImage)
        .Action("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::Config(PopUpPrizeBox& parent) {
    m_parent = &parent;
}

void PrizeBoxCell::OnPress() {
    if (m_isOpen || !m_parent->CanOpenMore()) return;
    m_isOpen = true;
    const int value = m_parent->GetNextUnlockValue();
    if (value == PopUpPrizeBox::COSMETIC) {
        RevealCosmetic();
    } else {
        RevealMoney(value);
    }
    // Called once for each opening, so that the box's count of chests in motion matches the one
    // finish that PlayOpening reports.
    m_parent->OpenBox();
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen) return;
    m_anim->PlayAnimation(ANIM_PRIZECHESTCELL_IDLESHAKE,
                          Guard([this] { m_anim->PlayAnimation(ANIM_PRIZECHESTCELL_DEFAULT); }));
}

void PrizeBoxCell::RevealCosmetic() {
    // Not null here: the box returns COSMETIC only while it has one on offer.
    const Asset<CosmeticData>& cosmetic = m_parent->CosmeticOnOffer();
    // Only the ID is stored now; the box unlocks the item when it closes. Hence awardOnClose is
    // false below, which leaves the award to the box alone.
    m_parent->SetUnlockID(cosmetic->clientID);
    PlayOpening(ANIM_PRIZECHESTCELL_TOPPRIZEOPEN);
    m_prizeImage->SetSprite(cosmetic->displayImage);
    if (auto* popUp = VNCore::UI::PopUpBase::ShowPopup<PopUpCosmeticUnlock>(PopUpCosmeticUnlock::PREFAB_NAME)) {
        popUp->Config(cosmetic, {}, /*autoClose=*/true, /*awardOnClose=*/false);
    }
    Vornel::PlaySFX(Vornel::Sounds().PrizeBoxTopReward);
}

void PrizeBoxCell::RevealMoney(int amount) {
    PlayOpening(ANIM_PRIZECHESTCELL_CHESTOPEN);
    m_prizeAmount->SetText(FormatNumber(amount));
    m_parent->AddToPrizeMoney(amount);
    Vornel::PlaySFX(Vornel::Sounds().PrizeBoxCoins);
}

void PrizeBoxCell::PlayOpening(const char* stateName) {
    // The box waits for this chest, so a template without the state must not keep it waiting.
    if (!m_anim->PlayAnimation(stateName, m_parent->Bind(&PopUpPrizeBox::OpenAnimFinished))) {
        m_parent->OpenAnimFinished();
    }
}

void PrizeBoxKeyCell::Describe(TypeBuilder<PrizeBoxKeyCell>& type) {
    type.Field("anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::UseKey() {
    m_anim->Object().SetActive(false);
}

void PrizeBoxKeyCell::ShowKey() {
    m_anim->Object().SetActive(true);
}

void PrizeBoxKeyCell::PlayRewardedAnim(Action callback) {
    // Runs at the end of the animation, or at once when that cannot be played, so the sound and
    // the callback come either way. The callback may be empty.
    const Action finished = [callback = std::move(callback)] {
        Vornel::PlaySFX(Vornel::Sounds().PrizeBoxKeyUnlocked);
        if (callback) callback();
    };
    if (!m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYAWARDED, finished)) finished();
}

void PrizeBoxKeyCell::PlayLockedAnim() {
    m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYLOCKED);
}

void PrizeBoxKeyCell::PlayUnlockedAnim() {
    m_anim->PlayAnimation(ANIM_PRIZECHEST_KEYUNLOCKED);
}

}  // namespace VNGameplay
