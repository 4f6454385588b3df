#pragma once

#include "ads/systems/ad_system_base.h"

namespace VNAds::Ads {

/// Base of the two full-screen formats, which choose their ad alike: a promotional ad that outbids the provider, else
/// the provider's, else a promotional ad that fills the gap.
class AdSystemFullScreen : public AdSystemBase {
protected:
    enum class Format { INTERSTITIAL, REWARD };

    AdSystemFullScreen(std::string systemName, Format format) : AdSystemBase(std::move(systemName)), m_format(format) {}

    /// For the current location. False, with a no-fill record, when nobody has an ad.
    bool TryShowAnyAd();
    bool IsXPromoAdAvailable() const;
    /// A simulated ad leaves its records and has no other effect.
    bool IsSimulated(AdSource source) const { return source == AdSource::XPROMO && IsXPromoSimulationMode(); }

    void SetAdUniqueIDToSchema(AdSource source, AdSchema& adSchema) const override;

private:
    bool IsReward() const { return m_format == Format::REWARD; }
    bool IsProviderAdAvailable() const;
    /// The id of the provider's last loaded ad; empty when there is none.
    std::string PendingAdUniqueId() const;

    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();
    engine::Action RecordShown(AdSource source) const;

    Format m_format;
};

}  // namespace VNAds::Ads
