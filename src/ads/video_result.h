#pragma once

#include <functional>

namespace VNAds::Ads {

/// How a rewarded video ended, as its requester hears it.
enum class VideoResult { Failed, FailedNoInternet, Skipped, Finished };

using VideoCallback = std::function<void(VideoResult)>;

}  // namespace VNAds::Ads
