/*
 * Turns the backend's answers into locations that the rest of the game looks up by name.
 * Initialise and each new player send a request, and cached and fresh answers take the same path:
 * empty the lists, add the ads one by one, then run Init on the locations that were named.
 * Location objects are reused from answer to answer, so pointers to them and their counts for this
 * run survive.
 */
#include "ads/cross_promotion/cross_promotion_manager.h"

#include <algorithm>

#include "backend/records/cross_promotion.h"
#include "backend/records/player.h"
#include "backend/server_events.h"
#include "core/utils/time_utils.h"
#include "settings/sections.h"

namespace VNCrossPromotion::CrossPromotion {

using namespace VNServer::Requests;
namespace Sections = VNGameSettings::Sections;

namespace {

/// A cached answer is used at once, and the backend is asked all the same.
constexpr std::int32_t ALWAYS_STALE = 0;

}  // namespace

void CrossPromotionManager::Initialise() {
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, &CrossPromotionManager::HandleNewPlayer);
    m_server.GetCrossPromotion(ALWAYS_STALE);

    const auto settings = Sections::Find(&Sections::Document::crossPromotionSettings);
    // The setting is in milliseconds and the result in whole seconds, so 7,500 becomes 7.
    s_maxWaitTime = settings ? settings->maxAdDownloadTime / VNCore::Utils::TimeUtils::SECOND : DEFAULT_MAX_WAIT_TIME;
}

void CrossPromotionManager::HandleNewPlayer(const Player& /*player*/) {
    m_server.GetCrossPromotion(ALWAYS_STALE);
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(std::string_view location) const {
    const CrossPromotionLocation* found = GetLocationSettings(location);
    return found && found->CanShow();
}

CrossPromotionLocation* CrossPromotionManager::GetLocationSettings(std::string_view location) const {
    const auto found = m_locationInfo.find(location);
    return found == m_locationInfo.end() ? nullptr : found->second.get();
}

void CrossPromotionManager::GetCrossPromotionSuccess(const Response& response) {
    HandleCrossPromotionResponse(response);
}

void CrossPromotionManager::GetCrossPromotionCache(const Response& response) {
    HandleCrossPromotionResponse(response);
}

void CrossPromotionManager::HandleCrossPromotionResponse(const Response& response) {
    // Two answers may follow one request, a cached one and a fresh one. Without this the second
    // would append its ads to those of the first.
    ClearLocationAds();

    std::vector<CrossPromotionLocation*> named;
    for (const auto& ad : response->GetHits<CrossPromotionAd>()) {
        const auto info = ad ? response->GetHelperObject<CrossPromotionLocationInfo>(ad->locationId) : nullptr;
        // An ad whose location is not described is dropped, as is a null one, so a location never
        // holds a null ad.
        if (!info) continue;
        CrossPromotionLocation* location = &AddLocation(info->name, info, ad);
        // Several ads may share a location, which must still be listed once for Init.
        if (std::ranges::count(named, location) == 0) named.push_back(location);
    }

    m_cache.LoadListFromDisk();
    // Init hashes the list and checks the index against its length, so it has to wait until every
    // ad has been added.
    for (CrossPromotionLocation* location : named) location->Init();
}

void CrossPromotionManager::ClearLocationAds() {
    for (const auto& [name, location] : m_locationInfo) location->ClearAds();
}

CrossPromotionLocation& CrossPromotionManager::AddLocation(const std::string& name, CrossPromotionLocation::Info info,
                                                           CrossPromotionLocation::Ad ad) {
    std::unique_ptr<CrossPromotionLocation>& location = m_locationInfo[name];
    if (location) {
        location->AddAd(std::move(ad));
    } else {
        location = std::make_unique<CrossPromotionLocation>(name, std::move(info), std::vector{std::move(ad)}, m_cache);
    }
    return *location;
}

}  // namespace VNCrossPromotion::CrossPromotion
