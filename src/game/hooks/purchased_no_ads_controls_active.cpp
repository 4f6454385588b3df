#include "economy/ui/no_ads_control.h"
#include "engine/scene/describe.h"

/// Shows its object only to owners of the no-ads product or, with "noAdsWillTurnOff", only to everyone else.
class PurchasedNoAdsControlsActive final : public VNMarket::UI::NoAdsControl {
public:
    static void Describe(engine::TypeBuilder<PurchasedNoAdsControlsActive>& type) {
        type.Field("noAdsWillTurnOff", &PurchasedNoAdsControlsActive::m_noAdsWillTurnOff);
    }

private:
    bool ShowsWhenOwned() const override { return !m_noAdsWillTurnOff; }

    bool m_noAdsWillTurnOff = false;
};

PARADE_COMPONENT(PurchasedNoAdsControlsActive);
