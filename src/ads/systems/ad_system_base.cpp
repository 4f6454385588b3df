/*
 * Holds the steps that the ad formats have in common: taking the provider and the promotional ads,
 * reading the format's waterfall from the settings, and recording interactions. The subclasses
 * fill in the differences through virtual methods, which Initialise, GetProvidersWaterfall and
 * SendCalyxAdEvent call. Both the provider and the promotional manager may be null, and each use
 * here checks for that.
 */
#include "ads/systems/ad_system_base.h"

#include <fmt/core.h>

#include <array>
#include <limits>

#include "ads/xpromo/xpromo_manager.h"
#include "analytics/analytics_access.h"
#include "analytics/records/ad_schemas.h"
#include "core/utils/digests.h"
#include "core/utils/time_utils.h"
#include "engine/base/random.h"
#include "settings/sections.h"

namespace VNAds::Ads {

namespace Sections = VNGameSettings::Sections;

std::string AdSystemBase::GenerateUniqueAdId(std::string_view adId) {
    using namespace VNCore::Utils;
    // The salt keeps ids apart that are made from the same text within one millisecond.
    const int salt = engine::Entropy::Range(0, std::numeric_limits<int>::max());
    return Encryption::CalculateMD5Hash(fmt::format("{}{}{}", adId, TimeUtils::GetEpochTimeMills(), salt));
}

void AdSystemBase::Initialise(AdsProviderBase* adsProvider, XPromoManager* xPromoManager) {
    m_xPromoManager = xPromoManager;
    // Calls the overload with one parameter, which is virtual too, so a subclass that overrides it
    // is still reached.
    Initialise(adsProvider);
}

void AdSystemBase::Initialise(AdsProviderBase* adsProvider) {
    m_adsProvider = adsProvider;
    // The overrides use m_adsProvider without a check, so it must be set and not null by now.
    if (m_adsProvider) DealProviderAd();
}

std::vector<std::string> AdSystemBase::GetProvidersWaterfall() const {
    const auto waterfalls = Sections::Find(&Sections::Document::adPlacementProviderWaterfall);
    // Settings without this section give an empty list.
    return waterfalls ? GetWaterfallFromAdsPlacementProvider(*waterfalls) : std::vector<std::string>();
}

std::optional<std::string> AdSystemBase::GetMediatorName(AdSource source) const {
    if (source == AdSource::XPROMO) return VORNEL_XPROMO_ANALYTICS_NAME;
    if (m_adsProvider) return m_adsProvider->GetProviderName();
    return std::nullopt;
}

bool AdSystemBase::IsXPromoSimulationMode() const {
    return m_xPromoManager && m_xPromoManager->SimulationMode();
}

void AdSystemBase::SetIsSimulationMode(AdSource source, AdSchema& adSchema) const {
    if (source == AdSource::XPROMO) adSchema.SetSimulated(IsXPromoSimulationMode());
}

void AdSystemBase::SetImpressionsCount(AdSource source, AdSchema& adSchema) const {
    if (source == AdSource::XPROMO && m_xPromoManager)
        adSchema.SetImpressionsCount(m_xPromoManager->GetImpressionsCount());
}

void AdSystemBase::SendCalyxAdEvent(AdInteraction interaction, AdSource source) const {
    // In the order of AdInteraction.
    static constexpr std::array SET_INTERACTION{&AdSchema::SetInteractionShown,    &AdSchema::SetInteractionClicked,
                                                &AdSchema::SetInteractionRewarded, &AdSchema::SetInteractionSkipped,
                                                &AdSchema::SetInteractionClosed,   &AdSchema::SetInteractionFailed};

    // A new record is made for each interaction. The id comes from a virtual method that does
    // nothing by default, so a format that does not override it, such as banners, sends none.
    const std::unique_ptr<AdSchema> record = GetNewAdSchema(source);
    SetAdUniqueIDToSchema(source, *record);
    SetIsSimulationMode(source, *record);
    SetImpressionsCount(source, *record);
    // The enum's value is the index: REWARDED is 2 and picks SetInteractionRewarded. A new
    // interaction needs its entry at the same place, and at() throws for a value past the end.
    std::invoke(SET_INTERACTION.at(static_cast<std::size_t>(interaction)), *record);
    VNCore::Arbor::Analytics()->AddEvent(*record);
}

}  // namespace VNAds::Ads
