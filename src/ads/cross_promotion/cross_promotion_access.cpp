/*
 * Forwards each attempt to show a cross-promotion to the display. The handle is tested first, and
 * the short circuit keeps Display() from being reached without one.
 */
#include "ads/cross_promotion/cross_promotion_access.h"

#include "ads/cross_promotion/cross_promotion_manager.h"

namespace VNCore {

Arbor::CrossPromotionAccess::CrossPromotionAccess(CrossPromotionManager* crossPromotionManager,
                                                  CrossPromotionDisplay* crossPromotionDisplay)
    : m_crossPromotionDisplay(crossPromotionDisplay), m_crossPromotionManager(crossPromotionManager) {}

bool Arbor::CrossPromotionAccess::TryShowCrossPromotionAmbient(engine::Transform& containerTransform) {
    return m_crossPromotionDisplay && Display().TryShowCrossPromotionAmbient(containerTransform);
}

bool Arbor::CrossPromotionAccess::TryShowCrossPromotionAmbient(
    VNCrossPromotion::UI::CrossPromotionAmbient& ambientBehaviour) {
    return m_crossPromotionDisplay && Display().TryShowCrossPromotionAmbient(ambientBehaviour);
}

// No finish callback is passed on, so the caller learns only whether the pop-up was shown.
bool Arbor::CrossPromotionAccess::TryShowCrossPromotionBootInterstitial() {
    return m_crossPromotionDisplay && Display().TryShowBootPromotionInterstitial();
}

}  // namespace VNCore
