#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VNAds::Ads {

/// Walks a waterfall of provider names.
struct AdsProviderChecker {
    /// The first name of a provider that this build has and can use.
    static std::optional<std::string> GetAvailableProvider(const std::vector<std::string>& providers);
    static bool CheckProvider(const std::string& provider);
};

}  // namespace VNAds::Ads
