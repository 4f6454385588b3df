/*
 * Gives the ad types as an array and a name for each.
 */
#pragma once

#include <array>
#include <string>

#include "backend/records/xpromo_extensions.h"

namespace VNXPromo::XPromoAds {

using AdType = VNServer::Requests::XPromoCreativeExtensions::AdType;

inline constexpr std::array AD_TYPES = {AdType::INTERSTITIAL, AdType::REWARD, AdType::BANNER, AdType::BIG_BANNER};

// The enum value is the index, so NAMES must keep the order of AdType; at() throws for a value
// beyond the table.
inline std::string NameOf(AdType adType) {
    constexpr std::array NAMES = {"INTERSTITIAL", "REWARD", "BANNER", "BIG_BANNER"};
    return NAMES.at(static_cast<std::size_t>(adType));
}

}  // namespace VNXPromo::XPromoAds
