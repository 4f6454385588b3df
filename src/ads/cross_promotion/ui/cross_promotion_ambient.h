#pragma once

#include "ads/cross_promotion/ui/cross_promotion.h"

namespace VNCrossPromotion::UI {

/// A small slot on a screen that plays the ambient ads one after another for as long as it is switched on.
class CrossPromotionAmbient final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CrossPromotionAmbient>& type);

    void Init(CrossPromotionLocation* location, std::string analyticsLocation,
              std::vector<CrossPromotion::VisualDependency> dependencies);
    /// Starts playing if the location's rules allow it; else the slot stays hidden.
    void Init();
    void PressedButton();

private:
    void OnEnable() override;
    void OnStart() override;

    CrossPromotion& View();
    bool CanPlay();

    engine::Handle<CrossPromotion> m_crossPromotion;
    engine::Handle<CrossPromotionLocation> m_crossPromoLocation;
    std::string m_analyticsLocation;
    bool m_started = false;
    std::vector<CrossPromotion::VisualDependency> m_visualDependencies;
};

}  // namespace VNCrossPromotion::UI
