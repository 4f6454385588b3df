#pragma once

#include "ads/systems/ad_system_base.h"

namespace VNAds::Ads {

/// Base of the two full-screen formats, which choose their ad alike: a promotional ad that outbids the provider, else
/// the provider's, else a promotional ad that fills the gap.
class AdSystemFullScreen : public AdSystemBase {
public:
    static constexpr const char* AD_UNIT_TYPE_INTERSTITIAL = "interstitial";
    static constexpr const char* AD_UNIT_TYPE_REWARD = "reward";

protected:
    struct Format;
    static const Format INTERSTITIAL;
    static const Format REWARD;

    AdSystemFullScreen(std::string systemName, const Format& format)
        : AdSystemBase(std::move(systemName)), m_format(format) {}

    /// For the current location. False, with a no-fill record, when nobody has an ad.
    bool TryShowAnyAd();
    bool IsXPromoAdAvailable() const;
    virtual bool IsProviderAdAvailable() const = 0;
    /// A simulated ad leaves its records and has no other effect.
    bool IsSimulated(AdSource source) const { return source == AdSource::XPROMO && IsXPromoSimulationMode(); }

    void SetAdUniqueIDToSchema(AdSource source, AdSchema& adSchema) const override;

private:
    /// The id of the provider's last loaded ad; empty when there is none.
    std::string PendingAdUniqueId() const;

    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();
    engine::Action RecordShown(AdSource source) const;

    const Format& m_format;
};

}  // namespace VNAds::Ads
