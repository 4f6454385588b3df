/*
 * Passes each finished record to every registered provider at once and keeps unfinished ones in
 * two maps, one by type and one by number, until they are closed. Closing takes a record out of
 * its map and then logs it. The session id and its times are static, and pause and resume keep
 * them up to date.
 */
#include "analytics/records/analytics_manager.h"

#include "analytics/records/app_schemas.h"
#include "analytics/records/firehose_provider.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/digests.h"
#include "core/utils/vendor_id.h"
#include "settings/sections.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;
using Utils::TimeUtils;
namespace Sections = VNGameSettings::Sections;

// Defined here because the header only declares BaseProvider, and destroying the provider list
// needs the complete type.
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize(const std::optional<std::string>& /*userId*/) {
    TryGenerateNewSessionID(false);
    // Providers must be registered before the install event below, as LogEvent reaches only those
    // already in the list.
    if (const auto stream = Sections::Find(&Sections::Document::firehoseSettings); stream && stream->enabled) {
        RegisterProvider(std::make_unique<FirehoseProvider>());
        RegisterProvider(std::make_unique<DebugProvider>());
    }
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::RegisterProvider(std::unique_ptr<BaseProvider> provider) {
    m_providersList.push_back(std::move(provider));
}

void AnalyticsManager::TryGenerateNewSessionID(bool fromPauseEvent) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // A resume sets the start but not the end, so the end lies before the start until the next
    // pause. A second resume without a pause in between therefore gets a new id.
    const bool hasEnded = PREVIOUS_SESSION_END_TIME >= PREVIOUS_SESSION_START_TIME;
    // The limit itself still continues: paused at 1,000,000 and resumed at 1,120,000 keeps the id,
    // while 1,120,001 makes a new one. The first call finds no id and always makes one.
    const bool continues = SESSION_ID && hasEnded && now - PREVIOUS_SESSION_END_TIME <= SESSION_TIMEOUT_MS;
    if (!continues) SESSION_ID = Utils::Encryption::CalculateMD5Hash(Utils::VendorID::get() + std::to_string(now));

    PREVIOUS_SESSION_START_TIME = now;
    if (!fromPauseEvent) PREVIOUS_SESSION_END_TIME = now;
}

void AnalyticsManager::HandleSessionIDEnd() {
    PREVIOUS_SESSION_END_TIME = TimeUtils::GetEpochTimeMills();
}

void AnalyticsManager::LogEvent(const BaseSchema& schema) {
    for (const auto& provider : m_providersList) provider->LogEvent(schema);
}

void AnalyticsManager::AddOpenEvent(std::unique_ptr<OpenSchema> openSchema) {
    const OpenSchema& record = *openSchema;
    record.SetAsNewInstance();
    // The typeid of a reference gives the record's real class, the same key that GetOpenEvent<T>
    // looks up before its static_cast.
    if (!FindOpenEvent(typeid(record))) Store(std::move(openSchema));
}

int AnalyticsManager::AddOpenEventWithKey(std::unique_ptr<OpenSchema> schema) {
    schema->SetAsNewInstance();
    // GetOpenOrJoinEventWithKey can store under any number, so the next key may be in use. The
    // index then stays where it is.
    if (FindOpenEventWithKey(m_openSchemaKeyIndex)) return NO_KEY;
    StoreWithKey(m_openSchemaKeyIndex, std::move(schema));
    return m_openSchemaKeyIndex++;
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // The map is emptied before anything is logged, so a record opened meanwhile goes into the
    // fresh map and does not disturb the loop.
    for (const auto& [type, record] : std::exchange(m_openSchemas, {})) LogEvent(*record);
    for (const auto& [key, record] : std::exchange(m_openKeySchemas, {})) LogEvent(*record);
}

void AnalyticsManager::FlushSession() {
    CloseAnyOpenEvents();
    for (const auto& provider : m_providersList) provider->FlushSession();
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend) {
    for (const auto& provider : m_providersList) provider->AppSuspendHasBegun(suspend);
}

void AnalyticsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        // The end time is taken first, and the end record is logged before the flush so that it
        // goes out with it.
        HandleSessionIDEnd();
        SessionEndEvent();
        FlushSession();
    } else {
        TryGenerateNewSessionID(true);
        SessionStartEvent();
    }
}

void AnalyticsManager::SessionStartEvent() {
    LogEvent(SessionSchema(SessionSchema::State::STARTED));
}

void AnalyticsManager::SessionEndEvent() {
    LogEvent(SessionSchema(SessionSchema::State::ENDED));
}

void AnalyticsManager::TrySendPlayerInstallEvent() {
    constexpr auto SENT = SaveData::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT;
    // The flag is in the save data, so the event is logged once per save and not once per run.
    if (Arbor::Core()->GetBool(SENT, false)) return;
    LogEvent(PlayerInstallSchema());
    Arbor::Core()->SetBool(SENT, true);
}

OpenSchema* AnalyticsManager::FindOpenEvent(std::type_index type) {
    const auto found = m_openSchemas.find(type);
    return found == m_openSchemas.end() ? nullptr : found->second.get();
}

OpenSchema* AnalyticsManager::FindOpenEventWithKey(int key) {
    const auto found = m_openKeySchemas.find(key);
    return found == m_openKeySchemas.end() ? nullptr : found->second.get();
}

void AnalyticsManager::Store(std::unique_ptr<OpenSchema> schema) {
    const OpenSchema& record = *schema;
    m_openSchemas[typeid(record)] = std::move(schema);
}

void AnalyticsManager::StoreWithKey(int key, std::unique_ptr<OpenSchema> schema) {
    m_openKeySchemas[key] = std::move(schema);
}

void AnalyticsManager::Close(std::type_index type) {
    // The extracted entry owns the record while it is logged and destroys it afterwards, so
    // pointers from GetOpenEvent end here. Without an open record nothing happens.
    if (const auto entry = m_openSchemas.extract(type)) LogEvent(*entry.mapped());
}

void AnalyticsManager::CloseWithKey(int key) {
    if (const auto entry = m_openKeySchemas.extract(key)) LogEvent(*entry.mapped());
}

}  // namespace VNAnalytics::Analytics
