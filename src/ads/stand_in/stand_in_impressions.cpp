#include "ads/stand_in/stand_in_impressions.h"

#include <cmath>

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

/// A whole number, because JSON is read with single precision.
constexpr const char* REVENUE_MICROS = "revenueMicros";
constexpr double MICROS_PER_DOLLAR = 1e6;
constexpr const char* GROUP_PRIORITY = "groupPriority";

// Pairs each JSON key with the field it fills. A text field added here is both written and read;
// one left out is lost on the way through JSON.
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
    // Each call makes a new id, so two impressions of the same ad unit can be told apart.
    impression.impressionID = engine::Entropy::Uuid();
    impression.currency = "USD";
    impression.adGroupID = "notices";
    impression.adGroupName = "Station notices";
    impression.adGroupType = "test";
    impression.country = platform::Service<platform::Device>().region;
    impression.precision = "exact";
    impression.networkName = "StandIn";
    impression.networkPlacementID = "notice-board";

    // 0.0123 dollars becomes 12300. Rounding matters because the product may land just below the
    // whole number, and a plain cast would then drop one.
    const auto micros = engine::SaturatingCast<std::int64_t>(std::round(revenue * MICROS_PER_DOLLAR));
    Table members{{REVENUE_MICROS, micros}, {GROUP_PRIORITY, 1}};
    for (const auto& [key, text] : TEXTS) members.Set(key, impression.*text);
    // A failed encoding gives an empty text instead of an error.
    return JsonSerializer::JsonEncode(members).value_or("");
}

std::optional<ImpressionData> ParseImpressionJson(std::string_view json) {
    const VNCore::Value decoded = JsonSerializer::JsonDecode(json);
    const auto* members = decoded.As<Table>();
    // Valid JSON that is not an object, such as an array, is refused as well.
    if (!members) return std::nullopt;

    ImpressionData impression;
    for (const auto& [key, text] : TEXTS) {
        // A member that is missing or not a text leaves the field at its default, so partial JSON
        // still gives an impression.
        if (const auto* value = members->Get(key).As<std::string>()) impression.*text = *value;
    }
    if (const auto micros = members->Get(REVENUE_MICROS).AsNumber()) {
        // Undoes the scaling: 12300 becomes 0.0123 dollars again.
        impression.publisherRevenue = *micros / MICROS_PER_DOLLAR;
    }
    if (const auto priority = members->Get(GROUP_PRIORITY).AsInteger()) {
        impression.adGroupPriority = engine::SaturatingCast<int>(*priority);
    }
    impression.jsonRepresentation = json;
    return impression;
}

}  // namespace VNAds::StandIn
