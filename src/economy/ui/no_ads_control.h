#pragma once

#include "engine/scene/component.h"

namespace VNMarket::UI {

/// Base of the components that show their object only to players with the no-ads product, or only to those without.
/// An object that it has switched off comes back when the answer changes.
class NoAdsControl : public engine::Component {
protected:
    NoAdsControl() = default;

    virtual bool ShowsWhenOwned() const = 0;

private:
    void OnStart() override;
    void HandleMarketUpdated() { CheckVisibility(); }
    void CheckVisibility();
};

class NoAdsController final : public NoAdsControl {
public:
    static void Describe(engine::TypeBuilder<NoAdsController>& type);

private:
    bool ShowsWhenOwned() const override { return m_enableOnPurchase; }

    bool m_enableOnPurchase = false;
};

}  // namespace VNMarket::UI
