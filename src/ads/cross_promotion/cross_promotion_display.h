#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/handle.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace VNCrossPromotion::UI {
class CrossPromotionAmbient;
class CrossPromotionBanner;
}  // namespace VNCrossPromotion::UI

namespace VNCrossPromotion::CrossPromotion {

class CrossPromotionLocation;
class CrossPromotionManager;

/// Decides when each cross-promotion format goes on screen, and makes its view.
class CrossPromotionDisplay final : public engine::Tracked {
public:
    /// A format without a template never shows. An empty location name keeps the usual one.
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<engine::Prefab> GetPrefabCrossPromotionAmbient() const = 0;
        virtual engine::Asset<engine::Prefab> GetPrefabCrossPromotionInterstitial() const = 0;
        virtual engine::Asset<engine::Prefab> GetPrefabCrossPromotionBanner() const = 0;
        virtual std::string GetCrossPromotionInterstitialLocation() const = 0;
        virtual std::string GetCrossPromotionBootInterstitialLocation() const = 0;
        virtual std::string GetCrossPromotionBannerLocation() const = 0;
        /// Says for how long the delegate may be asked.
        virtual engine::Lifeline GetLifeline() const = 0;
    };

    /// The delegate may be null.
    void Initialise(const IDelegate* del, CrossPromotionManager& manager);

    /// Decided once a run, by the boot location's rule; the ads are the interstitial location's.
    bool TryShowBootPromotionInterstitial(engine::Action onFinish = {});
    /// False, and `onFinish` never runs, without the template or the interstitial location.
    bool ShowCrossPromotionInterstitial(engine::Action onFinish, const std::string& analitycsLocation);
    /// A yes counts as a showing.
    bool CanShowCrossPromotionInterstitial();
    void OtherInsterstitialShown();
    bool IsCrossPromotionCoolingDown() const;

    /// Puts a new slot into the container.
    bool TryShowCrossPromotionAmbient(engine::Transform& containerTransform);
    /// Gives a slot its location.
    bool TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& ambientBehaviour);

    /// A yes counts as a showing; a no from the location counts as another banner shown in its place.
    bool CanShowCrossPromotionBanner();
    void ShowCrossPromotionBanner(engine::Action callback, engine::Action failCallback);
    void BannerDestroy();

private:
    using TemplateGetter = engine::Asset<engine::Prefab> (IDelegate::*)() const;

    /// Null without a delegate.
    engine::Asset<engine::Prefab> Template(TemplateGetter getter) const;
    CrossPromotionLocation* InterstitialLocation() const;

    engine::Handle<const IDelegate> m_delegate;
    engine::Handle<CrossPromotionManager> m_crossPromotionManager;
    std::string m_crossPromotionInterstitialLocation;
    std::string m_crossPromotionBootInterstitialLocation;
    std::string m_crossPromotionBannerLocation;
    bool m_bootCrossPromoInterstititalRequested = false;
    engine::Handle<UI::CrossPromotionBanner> m_crossPromotionBanner;
};

}  // namespace VNCrossPromotion::CrossPromotion
