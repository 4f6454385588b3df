#include "ads/stand_in/stand_in_impressions.h"

#include "core/utils/application.h"
#include "core/utils/json_serializer.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "platform/device.h"
#include "platform/service.h"

namespace VNAds::StandIn {

using platform::ImpressionData;
using VNCore::Table;
using VNCore::Utils::JsonSerializer;

namespace {

constexpr const char* REVENUE = "revenue";
constexpr const char* GROUP_PRIORITY = "groupPriority";

constexpr std::pair<const char*, std::string ImpressionData::*> TEXTS[] = {
    {"appVersion", &ImpressionData::appVersion},
    {"unitId", &ImpressionData::adUnitID},
    {"unitName", &ImpressionData::adUnitName},
    {"format", &ImpressionData::adUnitFormat},
    {"impressionId", &ImpressionData::impressionID},
    {"currency", &ImpressionData::currency},
    {"groupId", &ImpressionData::adGroupID},
    {"groupName", &ImpressionData::adGroupName},
    {"groupType", &ImpressionData::adGroupType},
    {"country", &ImpressionData::country},
    {"precision", &ImpressionData::precision},
    {"network", &ImpressionData::networkName},
    {"networkPlacement", &ImpressionData::networkPlacementID},
};

}  // namespace

std::string MakeImpressionJson(const std::string& adUnitId, const std::string& adUnitFormat, double revenue) {
    ImpressionData impression;
    impression.appVersion = VNCore::Utils::Application::GetApplicationVersion();
    impression.adUnitID = adUnitId;
    impression.adUnitName = "Parade " + adUnitFormat;
    impression.adUnitFormat = adUnitFormat;
    impression.impressionID = engine::Entropy::Uuid();
    impression.currency = "USD";
    impression.adGroupID = "notices";
    impression.adGroupName = "Station notices";
    impression.adGroupType = "test";
    impression.country = platform::Service<platform::Device>().region;
    impression.precision = "exact";
    impression.networkName = "StandIn";
    impression.networkPlacementID = "notice-board";

    Table members{{REVENUE, revenue}, {GROUP_PRIORITY, 1}};
    for (const auto& [key, text] : TEXTS) members.Set(key, impression.*text);
    return JsonSerializer::JsonEncode(members).value_or("");
}

std::optional<ImpressionData> ParseImpressionJson(std::string_view json) {
    const VNCore::Value decoded = JsonSerializer::JsonDecode(json);
    const auto* members = decoded.As<Table>();
    if (!members) return std::nullopt;

    ImpressionData impression;
    for (const auto& [key, text] : TEXTS) {
        if (const auto* value = members->Get(key).As<std::string>()) impression.*text = *value;
    }
    impression.publisherRevenue = members->Get(REVENUE).AsNumber();
    if (const auto priority = members->Get(GROUP_PRIORITY).AsInteger()) {
        impression.adGroupPriority = engine::SaturatingCast<int>(*priority);
    }
    impression.jsonRepresentation = json;
    return impression;
}

}  // namespace VNAds::StandIn
