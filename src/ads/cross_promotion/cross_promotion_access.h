/*
 * Declares the game's entry point to cross-promotion. The attempts go through the display, and
 * both parts can also be reached directly.
 */
#pragma once

#include "ads/cross_promotion/cross_promotion_display.h"
#include "core/arbor.h"

namespace VNCore {

/// Ads for our other games. Each attempt says whether it showed one; without the display, none shows.
class Arbor::CrossPromotionAccess {
public:
    using CrossPromotionDisplay = VNCrossPromotion::CrossPromotion::CrossPromotionDisplay;
    using CrossPromotionManager = VNCrossPromotion::CrossPromotion::CrossPromotionManager;

    CrossPromotionAccess(CrossPromotionManager* crossPromotionManager, CrossPromotionDisplay* crossPromotionDisplay);

    bool TryShowCrossPromotionAmbient(engine::Transform& containerTransform);
    bool TryShowCrossPromotionAmbient(VNCrossPromotion::UI::CrossPromotionAmbient& ambientBehaviour);
    bool TryShowCrossPromotionBootInterstitial();

    // The display must exist, because the handle is dereferenced without a test; the attempts
    // above check it before they call this.
    CrossPromotionDisplay& Display() const { return *m_crossPromotionDisplay; }
    // The manager must exist too, and no method here checks it for the caller.
    CrossPromotionManager& Manager() const { return *m_crossPromotionManager; }

private:
    engine::Handle<CrossPromotionDisplay> m_crossPromotionDisplay;
    engine::Handle<CrossPromotionManager> m_crossPromotionManager;
};

}  // namespace VNCore
