#pragma once

#include <string>

#include "engine/base/event.h"
#include "platform/sdks/ad_impression.h"

namespace VNAds::Ads {

/// The impression data of the ad that one format last loaded.
class MopubImpressionDataWrapper {
public:
    MopubImpressionDataWrapper() = default;
    explicit MopubImpressionDataWrapper(platform::ImpressionData impressionData)
        : m_impressionData(std::move(impressionData)) {}

    const platform::ImpressionData& GetMopubData() const { return m_impressionData; }

private:
    platform::ImpressionData m_impressionData;
};

/// What the mediated ads earn, for attribution and for the bids of promotional ads.
struct MopubEvents {
    /// A full-screen ad is about to show.
    static inline engine::Event<const MopubImpressionDataWrapper&> EarlyImpression;
    /// The SDK's own notice of an impression of any format, with its ad unit id, as the provider passes it on.
    static inline engine::Event<const std::string&, const platform::ImpressionData&> ImpressionTracked;

    static constexpr engine::Sender SendEarlyImpressionEvent{EarlyImpression};
    static constexpr engine::Sender SendImpressionTrackedEvent{ImpressionTracked};
};

}  // namespace VNAds::Ads
