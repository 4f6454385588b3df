/*
 * Gives every record its common values and completes them at the moment they are read. The
 * BaseSchema constructor stamps creation time, session and ids. Each getter of the whole table
 * then runs ApplySpecialParams, which adds the event name, the current player id and the
 * submission time, and for open records the join id. Join ids sit in one map shared by all open
 * records, so SetAsNewInstance must run before a reading that is to carry one.
 */
#include "analytics/records/base_schema.h"

#include <map>

#include "analytics/records/analytic_parameter_types.h"
#include "analytics/records/analytics_manager.h"
#include "backend/server_access.h"
#include "core/utils/json_serializer.h"
#include "core/utils/time_utils.h"
#include "core/utils/vendor_id.h"
#include "engine/base/random.h"
#include "platform/sdks/analytics_sdks.h"
#include "platform/service.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;
using Utils::TimeUtils;

namespace {

constexpr auto GAME_ID = "parade";

/// The join id that each join key last drew.
std::map<std::string, std::string> s_jointKeys;

// Empty while there is no server, so a record can be made before the backend is up.
std::string PlayerID() {
    return Arbor::Server() ? Arbor::Server()->GetPlayerID() : "";
}

}  // namespace

// Returns null for an empty text and for a missing one, and a key drops null, so the key stays out
// of the record.
Value RecordText::UnlessEmpty() const {
    const auto* text = m_value.As<std::string>();
    return text && !text->empty() ? m_value : Value();
}

BaseSchema::BaseSchema(std::string eventName) : m_eventName(std::move(eventName)) {
    SetDictValue(Keys::EventInfoCreated, TimeUtils::GetEpochTimeMills());
    SetDictValue(Keys::EventInfoTimezoneOffset, TimeUtils::GetUTCOffsetHours());
    SetDictValue(Keys::AppSessionID, platform::Service<platform::UsageAnalytics>().SessionNumber());
    SetDictValue(Keys::GameSessionID, AnalyticsManager::GetGameSessionID());
    SetDictValue(Keys::GameInfoID, GAME_ID);
    SetDictValue(Keys::GamePlayerID, PlayerID());
    // Without a server these two keys stay unset, and unlike the player id they are not written
    // again at sending.
    if (const auto* server = Arbor::Server()) {
        SetDictValue(Keys::AppInstallID, server->GetInstallID());
        SetDictValue(Keys::GameDevicePlatform, server->GetPlatformID());
    }
    SetDictValue(Keys::GameVendorID, Utils::VendorID::get());
}

// Works on a copy, so the record can go on gathering values and be read again with a later
// submission time.
Table BaseSchema::GetDataHastable() const {
    Table values = m_dataDict;
    ApplySpecialParams(values);
    return values;
}

const Table& BaseSchema::GetDataDictionary() {
    ApplySpecialParams(m_dataDict);
    return m_dataDict;
}

std::string BaseSchema::GetDataDictionaryAsJson() {
    return Utils::JsonSerializer::JsonEncode(GetDataDictionary()).value_or("{}");
}

void BaseSchema::ApplySpecialParams(Table& values) const {
    // The name is written here and not in the constructor because a subclass may change it after
    // construction.
    Keys::EventInfoType.Write(values, m_eventName);
    Keys::GamePlayerID.Write(values, PlayerID());
    Keys::EventInfoSubmitted.Write(values, TimeUtils::GetEpochTimeMills());
}

void OpenSchema::SetAsNewInstance() const {
    // Replaces the id for this key only. Values already copied out keep the old id, and later
    // readings under the key share the new one.
    s_jointKeys[GetUniqueKeyForJoin()] = engine::Entropy::Uuid();
}

void OpenSchema::ApplySpecialParams(Table& values) const {
    BaseSchema::ApplySpecialParams(values);
    if (!RequiresJoinKey()) return;
    if (const auto join = s_jointKeys.find(GetUniqueKeyForJoin()); join != s_jointKeys.end()) {
        Keys::EventJointID.Write(values, join->second);
    }
}

}  // namespace VNAnalytics::Analytics
