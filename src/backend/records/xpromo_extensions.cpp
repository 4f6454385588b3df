#include "backend/records/xpromo_extensions.h"

#include <algorithm>
#include <array>

using namespace VNCore;

namespace VNServer::Requests {

namespace {

/// `codes` are in the order of the enumeration.
template <class Enum>
Enum FromCode(std::string_view code, std::initializer_list<std::string_view> codes, Enum fallback) {
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? fallback : static_cast<Enum>(found - codes.begin());
}

Table DocumentFields(const ServerObjectDocument& document, const Table& ownFields) {
    Table fields{{"objectID", document.objectID},   {"objectType", document.objectType},
                 {"deletedOn", document.deletedOn}, {"createdOn", document.createdOn},
                 {"updatedOn", document.updatedOn}, {"isTempObject", document.isTempObject}};
    for (const auto& [name, value] : ownFields) fields.Set(name, value);
    return fields;
}

Table StageFields(const XPromoCreative::Stage& stage) {
    List timers;
    for (const XPromoCreative::Timer& timer : stage.timers) {
        timers.emplace_back(DocumentFields(timer, {{"key", timer.key}, {"value", timer.value}}));
    }
    return DocumentFields(stage, {{"url", stage.url}, {"assetType", stage.assetType}, {"timers", timers}});
}

}  // namespace

auto XPromoCampaignExtensions::GetCampaignType(const XPromoCampaign& campaign) -> CampaignType {
    return FromCode(campaign.type, {"ml", "testing", "boost"}, CampaignType::DISABLED);
}

Table XPromoCampaignExtensions::GetHashtable(const XPromoCampaign& campaign) {
    return DocumentFields(campaign, {{"creativeID", campaign.creativeID},
                                     {"campaignID", campaign.campaignID},
                                     {"type", campaign.type},
                                     {"clickUrl", campaign.clickUrl},
                                     {"tenjinCampaignName", campaign.tenjinCampaignName},
                                     {"impressionIndex", campaign.impressionIndex},
                                     {"probability", campaign.probability},
                                     {"minLtv", campaign.minLtv},
                                     {"bid", campaign.bid}});
}

auto XPromoCreativeExtensions::GetAdType(const XPromoCreative& creative) -> AdType {
    return FromCode(creative.adType, {"int", "rv", "ban", "bigban"}, AdType::BANNER);
}

auto XPromoCreativeExtensions::GetOrientation(const XPromoCreative& creative) -> Orientation {
    return creative.orientation == "landscape" ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

auto XPromoCreativeExtensions::GetAssetType(const XPromoCreative::Stage& stage) -> AssetType {
    return FromCode(stage.assetType, {"html5", "gif", "jpg", "mp4", "png"}, AssetType::HTML5);
}

std::int32_t XPromoCreativeExtensions::GetTimerValue(const XPromoCreative::Stage& stage, TimerType type) {
    constexpr std::array<std::string_view, 3> KEYS{"close", "skip", "duration"};
    const auto timer =
        std::ranges::find(stage.timers, KEYS.at(static_cast<std::size_t>(type)), &XPromoCreative::Timer::key);
    return timer == stage.timers.end() ? -1 : std::min(timer->value, LONGEST_TIMER);
}

Table XPromoCreativeExtensions::GetHashtable(const XPromoCreative& creative) {
    List stages;
    for (const XPromoCreative::Stage& stage : creative.stages) stages.emplace_back(StageFields(stage));
    return DocumentFields(creative, {{"name", creative.name},
                                     {"adType", creative.adType},
                                     {"targetGameID", creative.targetGameID},
                                     {"orientation", creative.orientation},
                                     {"stages", stages}});
}

}  // namespace VNServer::Requests
