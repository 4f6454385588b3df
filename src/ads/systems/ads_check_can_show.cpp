/*
 * Ad events stamp the time at which ads were shown, and the checks compare those stamps with the
 * limits in the settings. A placement has to pass the general check first, then its own rule and
 * its own cool-down. Missing ad settings mean no interstitial.
 */
#include "ads/systems/ads_check_can_show.h"

#include <algorithm>

#include "ads/ad_events.h"
#include "analytics/gdpr_access.h"
#include "core/core_access.h"
#include "core/stats/use_stats_manager.h"
#include "core/utils/time_utils.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "settings/sections.h"

namespace VNAds::Ads {

using engine::SaturatingCast;
using VNCore::Arbor;
using VNCore::Utils::TimeUtils;
using VNGameSettings::GameSettings::InterstitialLocation;
namespace Sections = VNGameSettings::Sections;

namespace {

// Both values are in milliseconds. With a cool-down of 30000, a gap of exactly 30000 is still too
// short and 30001 passes. A time of 0, for an ad not yet shown, lies so far back that ordinary
// cool-downs have long passed.
bool HasCooledDown(std::int64_t lastTime, std::int64_t coolDown) {
    return TimeUtils::GetEpochTimeMills() - lastTime > coolDown;
}

}  // namespace

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    // Cross-promotion shares the interstitial handler, so such an ad holds back the next
    // interstitial as an interstitial would.
    AdEvents::CrossPromotionAdShown.Subscribe(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

bool AdsCheckCanShow::CanShowAnyInterstitial() const {
    const auto settings = Sections::Find(&Sections::Document::adSettings);
    if (!settings) return false;

    const auto sinceStart = SaturatingCast<std::int64_t>(engine::Time::RealSinceLaunch() * TimeUtils::SECOND);
    const bool isFirstBoot = Arbor::Core()->GetUseStats()->GetNumberOfBoots() <= 1;
    if (sinceStart <= settings->interstitialStartDelay) return false;
    // On the first boot both delays apply, so the longer one decides: with 60000 and 180000,
    // nothing shows at 100000, though a later boot would allow it.
    if (isFirstBoot && sinceStart <= settings->firstTimeInterstitialStartDelay) return false;

    return HasCooledDown(m_timeSinceLastRewardAd, settings->rewardAdInterstitialCooldown) &&
           HasCooledDown(m_timeSinceLastInterstitial, GetInterstitialGlobalCoolDown());
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location) const {
    const auto settings = Sections::Find(&Sections::Document::adSettings);
    if (!settings || !CanShowAnyInterstitial()) return false;

    const auto& rules = settings->interstitialLocationSettings;
    const auto rule = std::ranges::find(rules, location, &InterstitialLocation::location);
    if (rule == rules.end() || !rule->canShow) return false;

    const auto last = m_timeSinceLastInterstitialAtLocation.find(location);
    // No entry means that nothing has been shown at this placement since launch, so only the
    // general limits count.
    return last == m_timeSinceLastInterstitialAtLocation.end() || HasCooledDown(last->second, rule->cooldown);
}

std::int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() {
    const auto settings = Sections::Current();
    const std::int64_t coolDown = settings->GetInterstitialGlobalCoolDown();
    // A player who has not answered yet is not counted as refusing and keeps the plain cool-down.
    // After a refusal, a cool-down of 60000 with a multiplier of 1.5 becomes 90000.
    const bool refused = Arbor::GDPR()->HasAnsweredGDPR() && !Arbor::GDPR()->HasGivenConsent();
    if (!refused) return coolDown;
    return SaturatingCast<std::int64_t>(static_cast<double>(coolDown) *
                                        settings->gdpr->interstitialGlobalCoolDownNoConsentMultiplier);
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    m_timeSinceLastInterstitial = TimeUtils::GetEpochTimeMills();
    // Both clocks take the same stamp; the first ad at a location creates its entry.
    m_timeSinceLastInterstitialAtLocation[location] = m_timeSinceLastInterstitial;
}

void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string& /*location*/) {
    m_timeSinceLastRewardAd = TimeUtils::GetEpochTimeMills();
}

}  // namespace VNAds::Ads
