#pragma once

#include "economy/market_types.h"

namespace VNMarket::Market {

/// When an offer is due: its triggers, and its repeat count and cool-downs, which are kept in the save data under the
/// offer's object id.
struct OfferSchedule {
    using Offer = VNServer::Requests::ProductSpecialOffer;

    static constexpr int REPEAT_FOR_EVER = -1;

    /// An offer shows once, and then as often again as its repeat count says.
    static bool MayRepeat(const Offer& offer);
    /// The first trigger must be of a known type; later ones of unknown types are passed over.
    static bool IsTriggered(const Offer& offer);
    static void RecordShowing(const Offer& offer);
};

}  // namespace VNMarket::Market
