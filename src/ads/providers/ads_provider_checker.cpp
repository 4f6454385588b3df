/*
 * Picks the first usable provider from a list in order of preference; an empty list or one without
 * a match gives none.
 */
#include "ads/providers/ads_provider_checker.h"

#include "ads/mediation/ads_provider_mopub.h"

namespace VNAds::Ads {

std::optional<std::string> AdsProviderChecker::GetAvailableProvider(const std::vector<std::string>& providers) {
    for (const std::string& provider : providers) {
        if (CheckProvider(provider)) return provider;
    }
    return std::nullopt;
}

bool AdsProviderChecker::CheckProvider(const std::string& provider) {
    // CanUseProvider is asked only once the name matches.
    return provider == AdsProviderMoPub::PROVIDER_NAME && AdsProviderMoPub::CanUseProvider();
}

}  // namespace VNAds::Ads
