/*
 * Keeps at most one promotional ad selected per ad type and gets it ready to show. A server answer
 * rebuilds the lists of ads, the settings are applied, and a weighted draw picks an ad for each
 * type that has none. Its stages are then cached, and once all are there a display driver is
 * built, which makes the ad ready. A failure drops the ad from its list and draws again. The cache
 * may answer while it is still being asked, so the selection is recorded before caching starts.
 */
#include "ads/xpromo/xpromo_manager.h"

#include <algorithm>

#include "ads/mediation/mopub_events.h"
#include "ads/mediation/mopub_impression_data_wrapper.h"
#include "ads/providers/ads_provider_base.h"
#include "ads/xpromo/ad_types.h"
#include "ads/xpromo/display/display_driver_manager.h"
#include "ads/xpromo/xpromo_ad.h"
#include "backend/client/server.h"
#include "backend/records/player.h"
#include "backend/server_events.h"
#include "core/core_access.h"
#include "engine/base/random.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/service.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

// Fetching, selecting and caching. Showing is in xpromo_manager_display.cpp.
namespace VNXPromo::XPromoAds {

using namespace VNServer::Requests;
using VNAds::Ads::MopubEvents;
using VNAds::Ads::MopubImpressionDataWrapper;
using VNCore::Arbor;
using VNCore::Table;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr auto SDK_VERSION = "4.7.1";

/// From 0 up to but without 1.
float Draw() {
    // A float holds 24 significant bits, so every step is exact and the largest result, 1 -
    // 1/2^24, does not round up to 1.
    constexpr int STEPS = 1 << 24;
    return static_cast<float>(engine::Entropy::Range(0, STEPS)) / STEPS;
}

float RevenueOf(const platform::ImpressionData& impression) {
    return static_cast<float>(impression.publisherRevenue.value_or(0));
}

float BidOf(const MopubImpressionDataWrapper* pending) {
    // With no pending ad the bid to beat is 0.
    return pending ? RevenueOf(pending->GetMopubData()) : 0;
}

bool IsOrdered(const XPromoAd& ad) {
    return ad.Campaign() && ad.CampaignType() == XPromoAd::CampaignKind::ORDERED;
}

/// In the order in which each campaign first appears.
std::vector<std::vector<XPromoCampaign>> SlotsByCampaign(const XPromoStruct& answer) {
    std::vector<std::vector<XPromoCampaign>> groups;
    std::map<std::string, std::size_t> places;
    for (const auto* slots : {&answer.orderedCampaigns, &answer.weightedCampaigns}) {
        for (const XPromoCampaign& slot : *slots) {
            // The map holds places rather than references, because groups may reallocate as it
            // grows. For a new campaign, size() is the place its group is about to take. Ordered
            // slots A, B, A and weighted slots B, C give the groups A with two slots, B with two
            // and C with one; no group is empty.
            const auto [place, isNew] = places.try_emplace(slot.campaignID, groups.size());
            if (isNew) groups.emplace_back();
            groups[place->second].push_back(slot);
        }
    }
    return groups;
}

}  // namespace

XPromoManager::XPromoManager(VNServer::Server::Server& server) {
    MopubEvents::EarlyImpression.Subscribe(this, &XPromoManager::EarlyTolvaImpressionEvent);
    MopubEvents::ImpressionTracked.Subscribe(this, &XPromoManager::ImpressionTrackedEvent);
    VNGameSettings::GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(this,
                                                                                    &XPromoManager::UpdateAdSettings);
    // Gives each ad type an empty list, which the const methods need: they use at(), which throws
    // on a missing type.
    InitializeXPromoAds(nullptr, {});

    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &XPromoManager::HandleNewPlayer);
    // A player who is already known may raise no further event, so the request is made at once;
    // otherwise it waits for NewPlayer.
    if (!server.GetAuthPlayer().authPlayerId.empty()) RequestXPromoFromServer();
}

XPromoManager::~XPromoManager() = default;

void XPromoManager::HandleNewPlayer(const Player& /*player*/) {
    RequestXPromoFromServer();
}

void XPromoManager::RequestXPromoFromServer() {
    m_server.GetXPromo(SDK_VERSION);
}

// The reset window is read here too, because settings that are still fresh in the cache raise no update.
void XPromoManager::GetXPromoFromServerSuccess(const Response& objHandler) {
    // An answer without a campaign object empties the lists. Ads already selected stay selected,
    // even if they are no longer listed.
    InitializeXPromoAds(objHandler->GetHelperObject<XPromoStruct>().get(), objHandler->GetHits<XPromoCreative>());
    UpdateAdSettings();
}

void XPromoManager::UpdateAdSettings() {
    // The reset time and the device check come before the selection, which depends on both.
    // Without settings the last reset time stays in force.
    if (const auto settings = Sections::Find(&Sections::Document::xPromoSettings)) {
        XPromoAd::s_campaignIndexResetTime = settings->testingAdsResetTime;
    }
    CheckDeviceRequirements();
    SelectNextAds();
}

void XPromoManager::CheckDeviceRequirements() {
    const auto settings = Sections::Find(&Sections::Document::xPromoSettings);
    // A device passes when there are no settings to test it against.
    m_isDeviceSupported =
        !settings || platform::Service<platform::Device>().memoryMegabytes >= settings->systemMemorySize;
}

void XPromoManager::EarlyTolvaImpressionEvent(const MopubImpressionDataWrapper& pendingImpressionData) {
    m_ltvSinceBoot += RevenueOf(pendingImpressionData.GetMopubData());
}

// Full-screen ads were counted just before they showed.
void XPromoManager::ImpressionTrackedEvent(const std::string& /*adUnitId*/,
                                           const platform::ImpressionData& impressionData) {
    if (impressionData.adUnitFormat != platform::ImpressionData::BANNER_FORMAT) return;
    m_ltvSinceBoot += RevenueOf(impressionData);
}

void XPromoManager::InitializeXPromoAds(const XPromoStruct* xPromoStruct, const Creatives& creatives) {
    // Indexing creates a missing list, so every type has one even when there is no answer.
    for (const AdType adType : AD_TYPES) m_ads[adType].clear();
    if (!xPromoStruct) return;
    m_lifetimeLtv = xPromoStruct->currentLtv;

    std::map<std::string, std::shared_ptr<XPromoCreative>> creativesById;
    for (const auto& creative : creatives) {
        // Null entries are skipped, and of two creatives with the same ID the later one wins.
        if (creative) creativesById[creative->objectID] = creative;
    }
    for (std::vector<XPromoCampaign>& slots : SlotsByCampaign(*xPromoStruct)) {
        // The first slot in order of arrival names the creative for the whole campaign; XPromoAd
        // sorts the slots only afterwards.
        const auto creative = creativesById.find(slots.front().creativeID);
        if (creative == creativesById.end()) continue;
        // Each stage is fetched as the ad is selected: one without any would show nothing.
        if (const std::size_t stages = creative->second->stages.size(); stages == 0 || stages > MOST_STAGES) {
            platform::Log::Warning("the promotional creative {} is passed over: it has {} stages", creative->first,
                                   stages);
            continue;
        }
        const auto ad = std::make_shared<XPromoAd>(creative->second, std::move(slots));
        m_ads[ad->AdType()].push_back(ad);
    }
}

void XPromoManager::SelectNextAds() {
    for (const AdType adType : AD_TYPES) SelectNextAd(adType);
}

void XPromoManager::SelectNextAd(AdType adType) {
    // An ad that is already selected keeps its place, so a caller that wants another must clear it
    // first.
    if (!m_isDeviceSupported || SelectedAd(adType)) return;

    const float drawn = GetRandomProbability(adType);
    std::vector<Ad>& ads = m_ads[adType];
    std::ranges::stable_sort(
        ads, [](const Ad& x, const Ad& y) { return XPromoAd::BidComparer::Compare(x.get(), y.get()) > 0; });

    float sum = 0;
    // Goes down from the highest bid. Testing ads add up their weights until the sum passes the
    // draw, while the first ordered ad ends the search where it stands; ads of other kinds are
    // passed over. With testing weights 0.3 and 0.2 above an ordered ad, a draw of 0.25 takes the
    // first, 0.45 the second and 0.8 the ordered ad. If nothing is taken, the type stays without a
    // selection.
    const auto taken = std::ranges::find_if(ads, [&](const Ad& ad) {
        if (!ad->IsTestingAd()) return IsOrdered(*ad);
        sum += ad->GetProbability();
        return drawn < sum;
    });
    if (taken != ads.end()) Select(*taken);
}

XPromoManager::Ad XPromoManager::SelectedAd(AdType adType) const {
    const auto selected = m_selectedAds.find(adType);
    return selected == m_selectedAds.end() ? nullptr : selected->second;
}

// What the testing ads leave of 1 is the ordered ad's chance. Without one, they share all of it.
float XPromoManager::GetRandomProbability(AdType adType) const {
    const float sum = TestingProbabilitySum(adType);
    // Weights that add up to more than 1 are scaled as well, or the last ones would lose their
    // share. With 0.9 and 0.6 the draw runs up to 1.5, so the second ad keeps a chance of 0.4
    // instead of 0.1.
    return sum > 1 || !AvailableOrderedAdExists(adType) ? Draw() * sum : Draw();
}

float XPromoManager::TestingProbabilitySum(AdType adType) const {
    float sum = 0;
    for (const Ad& ad : m_ads.at(adType)) {
        if (ad->IsTestingAd()) sum += ad->GetProbability();
    }
    return sum;
}

bool XPromoManager::AvailableOrderedAdExists(AdType adType) const {
    return std::ranges::any_of(m_ads.at(adType), [](const Ad& ad) { return IsOrdered(*ad); });
}

// By value, because a failure to cache takes the ad out of its list.
void XPromoManager::Select(Ad ad) {
    // Recorded before caching, because both CacheAd and the cache's answer look the ad up here.
    m_selectedAds[ad->AdType()] = ad;
    CacheAd(ad);
}

void XPromoManager::CacheAd(const Ad& ad) {
    for (const XPromoCreative::Stage& stage : ad->Creative().stages) {
        // The cache may answer with a failure at once, and another ad is then selected.
        if (SelectedAd(ad->AdType()) != ad) return;
        // All stages are requested under the creative's name, by which GetWebResourceCacheFinished
        // finds the ad again.
        Arbor::Core()->CacheResource(stage.url, ad->Creative().name, this);
    }
}

bool XPromoManager::IsAdCached(AdType adType) const {
    const Ad ad = SelectedAd(adType);
    return ad && std::ranges::all_of(ad->Creative().stages, [](const XPromoCreative::Stage& stage) {
               return Arbor::Core()->IsResourceCached(stage.url);
           });
}

void XPromoManager::GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) {
    // Answers for the ad on display, or for one no longer selected, are ignored.
    const auto selected = std::ranges::find_if(m_selectedAds, [&](const auto& entry) {
        return entry.second != m_displayedAd && entry.second->Creative().name == resourceId;
    });
    if (selected == m_selectedAds.end()) return;

    // A copy, because AdLoadFailed erases the map entry that the iterator points to.
    const Ad ad = selected->second;
    if (!succeeded) {
        AdLoadFailed(ad);
    } else if (IsAdCached(ad->AdType()) && !m_adDisplayers.contains(ad->AdType())) {
        const auto driver = std::make_shared<UI::DisplayDriverManager>();
        // Stored before it is initialized, so that a failure reported during the call finds the
        // entry and removes it; the local pointer keeps the driver alive meanwhile. The check
        // above keeps a repeated answer from building a second driver.
        m_adDisplayers[ad->AdType()] = driver;
        driver->InitializeCrossPromo(ad, Bind(&XPromoManager::AdLoadFailed));
    }
}

void XPromoManager::AdLoadFailed(const Ad& ad) {
    // Out of the list, the ad cannot be drawn again until a server answer rebuilds it. The
    // selection must be cleared before the next draw, which does nothing while one stands.
    std::erase(m_ads[ad->AdType()], ad);
    ClearPreviousAd(ad->AdType());
    SelectNextAd(ad->AdType());
}

void XPromoManager::ClearPreviousAd(AdType adType) {
    if (m_displayedAd && m_displayedAd->AdType() == adType) m_displayedAd = nullptr;
    m_displayingAdIDs.erase(adType);
    m_adDisplayers.erase(adType);
    // The campaign moves on to its next slot however the ad's turn ended, a failed load or a
    // forced change included. This needs the selection, so the entry is erased last.
    if (const Ad selected = SelectedAd(adType)) selected->CampaignDisplayed();
    m_selectedAds.erase(adType);
}

bool XPromoManager::IsAdReady(AdType adType) const {
    // The files are checked again because they may have left the cache since the driver was built,
    // and new settings may have ruled the device out.
    return m_adDisplayers.contains(adType) && IsAdCached(adType) && m_isDeviceSupported;
}

bool XPromoManager::CanDisplayInterstitialAd(const VNAds::Ads::AdsProviderBase* provider) const {
    // Without a provider this is true even when no ad is selected, so readiness has to be asked
    // separately through IsAdReady.
    return !provider || CanDisplayAd(AdType::INTERSTITIAL, BidOf(provider->PendingIntData()));
}

bool XPromoManager::CanDisplayRewardAd(const VNAds::Ads::AdsProviderBase* provider) const {
    return !provider || CanDisplayAd(AdType::REWARD, BidOf(provider->PendingRVData()));
}

bool XPromoManager::CanDisplayAd(AdType adType, float providerBid) const {
    const Ad ad = SelectedAd(adType);
    if (!ad || !ad->Campaign()) return false;
    // Without an ordered ad the selection was certain, so the testing ads' chance applies here.
    if (ad->IsTestingAd() && !AvailableOrderedAdExists(adType) && Draw() > TestingProbabilitySum(adType)) return false;
    // A tie goes to the promotional ad, and a NaN bid fails the comparison. The draw above is made
    // afresh on each call, so the same ad may be refused once and allowed the next time.
    return ad->Campaign()->bid >= providerBid && ad->Campaign()->minLtv <= TotalLtv();
}

// Passes over the draw and the device check. Clearing also removes the old ad's driver; if it
// stayed, no driver would be built for the new ad once its files are cached.
void XPromoManager::ForceAdSelection(const std::string& campaignID) {
    for (const AdType adType : AD_TYPES) {
        const std::vector<Ad>& ads = m_ads.at(adType);
        const auto found = std::ranges::find_if(
            ads, [&](const Ad& ad) { return ad->Campaign() && ad->Campaign()->campaignID == campaignID; });
        if (found == ads.end() || *found == SelectedAd(adType)) continue;
        ClearPreviousAd(adType);
        Select(*found);
    }
}

Table XPromoManager::GenerateHashTable() const {
    Table priorities;
    Table selections;
    for (const auto& [adType, ads] : m_ads) {
        Table list;
        for (const Ad& ad : ads) {
            // The number is the ad's place in its list, counted from 0, and keeps creatives of the
            // same name apart.
            list.Set(std::to_string(list.size()) + ". " + ad->Creative().name, ad->GenerateHashTable());
        }
        priorities.Set(NameOf(adType) + " (" + std::to_string(ads.size()) + ")", list);

        if (const Ad selected = SelectedAd(adType)) {
            selections.Set(NameOf(adType) + " - " + selected->Creative().name, selected->GenerateHashTable());
        } else {
            selections.Set(NameOf(adType), "none");
        }
    }
    return {
        {"ads priority list", priorities},
        {"selected ads", selections},
        {"ltv", Table{{"lifetime", m_lifetimeLtv}, {"since boost", m_ltvSinceBoot}, {"total", TotalLtv()}}},
        {"playCount", Table{{"play Count", GetImpressionsCount()}}},
    };
}

}  // namespace VNXPromo::XPromoAds
