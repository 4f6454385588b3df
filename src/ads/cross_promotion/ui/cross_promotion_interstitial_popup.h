#pragma once

#include "ads/cross_promotion/ui/cross_promotion.h"
#include "core/ui/pop_up_base.h"

namespace engine {
class Text;
}

namespace VNCrossPromotion::UI {

/// A pop-up that plays one ad. A countdown stands in for its close button until the location's delay has passed.
class CrossPromotionInterstitialPopup final : public VNCore::UI::PopUpBase {
public:
    static void Describe(engine::TypeBuilder<CrossPromotionInterstitialPopup>& type);

    CrossPromotionInterstitialPopup& Init(CrossPromotionLocation& location, std::string analitycsLocation);
    void ConfigureCloseButton(const CrossPromotionLocation& location);
    void ShowCloseButtonTimer(bool showTimer);
    void SendVornelInterstialEvent(std::string_view eventName) const;
    void PressedAdd();
    void PressedX();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void HandleDestroyed() override;
    void SetCloseButtonTimer(float seconds);

    engine::Handle<engine::Text> m_closeButtonTimerText;
    engine::Handle<engine::SceneObject> m_closeButtonIconObject;
    engine::Handle<engine::SceneObject> m_closeButtonTimerObject;

    engine::Handle<CrossPromotion> m_crossPromotion;
    std::string m_analyticsLocation;
    /// Unscaled seconds left.
    float m_closeButtonTimer = 0;
    std::string m_locationName;
};

}  // namespace VNCrossPromotion::UI
