#pragma once

#include <string>

#include "ads/mediation/mopub_impression_data_wrapper.h"
#include "engine/base/event.h"

namespace VNAds::Ads {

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
