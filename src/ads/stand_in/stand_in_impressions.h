#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdks/ad_impression.h"

// The stand-in SDK's impression JSON.
namespace VNAds::StandIn {

/// A new impression, won by a made-up network. The revenue is in US dollars.
std::string MakeImpressionJson(const std::string& adUnitId, const std::string& adUnitFormat, double revenue);
std::optional<platform::ImpressionData> ParseImpressionJson(std::string_view json);

}  // namespace VNAds::StandIn
