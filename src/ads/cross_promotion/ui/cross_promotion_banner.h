#pragma once

#include "ads/cross_promotion/ui/cross_promotion.h"

namespace VNCrossPromotion::UI {

/// A banner that plays one ad, reports once and removes itself. One that may not play reports that it has played.
class CrossPromotionBanner final : public VNCore::Utils::BaseBehaviour {
public:
    static void Describe(engine::TypeBuilder<CrossPromotionBanner>& type);

    void Init(CrossPromotionLocation* location, engine::Action callback, engine::Action failCallback);
    void PlayedCallback() { Finish(m_playedCallback); }
    void FailCallback() { Finish(m_failCallback); }
    void PressedButton();

private:
    void OnStart() override;
    void Finish(engine::Action report);

    engine::Handle<CrossPromotion> m_crossPromotion;
    engine::Action m_playedCallback;
    engine::Action m_failCallback;
};

}  // namespace VNCrossPromotion::UI
