/*
 * Supplies what the cross-promotion display asks its delegate for: the location names, the
 * templates and a lifeline. The prefab getters hand out the members that Describe exposes, and a
 * derived class may override any getter here except the lifeline.
 */
#pragma once

#include "ads/cross_promotion/cross_promotion_display.h"
#include "engine/scene/component.h"

namespace VNCrossPromotion::Interface {

/// Where the designer supplies the templates of the three formats. A game may derive from it to rename locations.
class CrossPromotionInterface : public engine::Component, public CrossPromotion::CrossPromotionDisplay::IDelegate {
public:
    using Template = engine::Asset<engine::Prefab>;

    static void Describe(engine::TypeBuilder<CrossPromotionInterface>& type);

    std::string GetCrossPromotionInterstitialLocation() const override { return {}; }
    std::string GetCrossPromotionBootInterstitialLocation() const override { return {}; }
    std::string GetCrossPromotionBannerLocation() const override { return {}; }
    Template GetPrefabCrossPromotionAmbient() const override { return m_prefabCrossPromotionAmbient; }
    Template GetPrefabCrossPromotionBanner() const override { return m_prefabCrossPromotionBanner; }
    Template GetPrefabCrossPromotionInterstitial() const override { return m_prefabCrossPromotionInterstitial; }
    // The qualified call matters: without `Component::` this function would call itself without
    // end. Being final, it ties the delegate's lifeline to this component for derived classes as
    // well.
    engine::Lifeline GetLifeline() const final { return Component::GetLifeline(); }

private:
    Template m_prefabCrossPromotionAmbient;
    Template m_prefabCrossPromotionInterstitial;
    Template m_prefabCrossPromotionBanner;
};

}  // namespace VNCrossPromotion::Interface
