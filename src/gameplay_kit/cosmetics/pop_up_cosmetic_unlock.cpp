/*
 * Fills a pop-up with a won cosmetic and closes it on a button press or after a delay. Both ways
 * go through TryAwardPrize, which unlocks the cosmetic only if Config asked for that.
 */
#include "gameplay_kit/cosmetics/pop_up_cosmetic_unlock.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(PopUpCosmeticUnlock);

void PopUpCosmeticUnlock::Describe(TypeBuilder<PopUpCosmeticUnlock>& type) {
    type.Base<PopUpBase>()
        .Field("displayImage", &PopUpCosmeticUnlock::m_displayImage)
        .Field("displayName", &PopUpCosmeticUnlock::m_displayName)
        .Action("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

void PopUpCosmeticUnlock::Config(Asset<CosmeticData> unlockData, Action closeCallback, bool autoClose,
                                 bool awardOnClose) {
    m_unlockData = std::move(unlockData);
    m_closeCallback = std::move(closeCallback);
    m_autoAwardUnlock = awardOnClose;
    // The data and the image are used unchecked, so both must be set; only the name may be absent.
    m_displayImage->SetSprite(m_unlockData->displayImage);
    if (m_displayName) m_displayName->SetKey(m_unlockData->localKey);
    if (autoClose) StartRoutine(DelayClosed());
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    TryAwardPrize();
    Close();
}

void PopUpCosmeticUnlock::TryAwardPrize() const {
    if (m_autoAwardUnlock) CosmeticManager::Instance().UnlockItemWithClientID(m_unlockData->clientID, true);
}

Routine PopUpCosmeticUnlock::DelayClosed() {
    co_await Seconds(CLOSED_DELAY);
    // The player may have closed the pop-up during the wait. The button has then dealt with the
    // award, and the callback must not run.
    if (IsClosing()) co_return;
    TryAwardPrize();
    if (m_closeCallback) m_closeCallback();
    Close();
}

}  // namespace VNGameplay
