#pragma once

namespace VNAds::Ads {

/// How a rewarded video ended, as its requester hears it.
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };

}  // namespace VNAds::Ads
