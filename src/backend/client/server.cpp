/*
 * Brings the client up, keeps its environment and credentials on disk, writes the cache out at
 * pause and quit, and estimates the backend's clock. Initialise runs in a fixed order: the
 * credentials must be loaded before InitialiseCache compares their version with the running one,
 * and the list of types to keep must be filled before that step cleans the cache. Pausing writes
 * the cache and sends what waits; quitting then removes the uploads that were settled and writes
 * the cache again. Routines started through Run are tracked here and stopped with the server.
 */
#include "backend/client/server.h"

#include <algorithm>

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "backend/cache/response_object_handler.h"
#include "backend/http/response_callback_dispatcher.h"
#include "backend/model/server_object_factory.h"
#include "backend/records/record_types.h"
#include "backend/requests/players_request.h"
#include "core/utils/application.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/time_utils.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "platform/app_config.h"
#include "platform/completions.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/service.h"

using namespace engine;
using namespace VNCore::Utils;

namespace VNServer::Server {

namespace {

constexpr const char* ENVIROMENT_KEY = "currentServerEnviroment";
constexpr const char* INSTALLED_ON_VERSION_KEY = "installed_on_version_key";
constexpr const char* DIFF_VERSIONS = "Configs/Diffs/DiffVersions";
constexpr const char* EDITION_ID = "android";
constexpr float INSTALL_SEED_RANGE = 1e8f;

// Each part between dots must be an integer that fits 32 bits, so "1.12.3" passes while "1.x" and
// "1.3000000000" do not.
bool IsVersion(std::string_view text) {
    return std::ranges::all_of(Split(text, '.'), [](std::string_view part) {
        const auto number = ParseInteger(part);
        return number && std::in_range<std::int32_t>(*number);
    });
}

/// The listed versions that come after `storedVersion`. Lines that are no version are passed over.
std::vector<std::string> DiffsAfter(const std::string& storedVersion) {
    std::vector<std::string> diffs;
    const auto list = Resources::ReadFile(DIFF_VERSIONS);
    if (!list || !IsVersion(storedVersion)) return diffs;
    for (const std::string_view line : Split(list->bytes, '\n')) {
        const std::string_view version = Trim(line);
        if (IsVersion(version) && Application::PrecedesVersion(storedVersion, version)) diffs.emplace_back(version);
    }
    return diffs;
}

}  // namespace

// The routines live on a shared host and resume into this object, so none may be left running once
// it is gone.
Server::~Server() {
    for (const RoutineHandle& routine : m_routines) routine.Stop();
}

void Server::Initialise(IDelegate* del) {
    m_delegate = del;

    const auto stored =
        static_cast<ServerEnviromentID>(platform::Service<platform::Preferences>().GetInt(ENVIROMENT_KEY));
    // The choice is written back to the preferences, so a step made by ProcessRedirect still holds
    // at the next start.
    SetEnviroment(stored == ServerEnviromentID::UNKNOWN ? ServerEnviromentID::LIVE : stored);

    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty()) NewInstall();

    RegisterServerObjects();
    StartQueue();
    AddObjectsTypesToKeepInCache();
    InitialiseCache();
    Requests::PlayersRequest::SetNewUserCreatedServerCallback(Bind(&Server::SaveNewPlayerCreatedAuthDetails));
}

void Server::DoOnApplicationPause(bool pause) {
    if (!pause) return;
    m_authDetails.AskForKeyAgain();
    WriteOutCache();
    CheckQueue();
}

void Server::DoOnApplicationQuit() {
    const auto isUploading = [](const Item& item) {
        return item->request.retryRequestFromDisk && item->status == QueueStatus::IN_PROGRESS;
    };
    // Without an upload under way, quitting neither waits nor writes: the file from the last pause
    // stands.
    if (std::ranges::none_of(m_requestQueue, [&](const auto& entry) { return isUploading(entry.second); })) return;

    // Their answers come on their usual way, which no later frame takes.
    platform::Service<platform::Http>().WaitUntilIdle(UPLOADS_AT_QUIT_SECONDS);
    platform::Completions::Run();
    HTTP::ResponseCallbackDispatcher::Singleton().Dispatch();

    // The keys are collected first because removing entries while walking the queue would disturb
    // the iteration.
    std::vector<std::string> settled;
    for (const auto& [key, item] : m_requestQueue) {
        if (item->status == QueueStatus::FINISHED || item->wasReceived) settled.push_back(key);
    }
    if (settled.empty()) return;
    for (const std::string& key : settled) m_requestQueue.Remove(key);
    WriteOutCache();
}

void Server::RegisterProjectServerObject(std::string_view objectTypeName) {
    ServerObjectFactory::RegisterType<Requests::ServerObjectDocument>(objectTypeName);
}

void Server::SendNewInstallationEvent() const {
    if (m_isNewInstallation)
        VNCore::Arbor::Analytics()->SendEvent(VNAnalytics::Analytics::Events::NEW_GAME_INSTALLATION);
}

// The offset stays 0 until an answer carries a believable time of its own; a Date header alone
// does not change it.
std::int64_t Server::GetServerAdjustedEpochTimeMills() const {
    return SaturatingAdd(TimeUtils::GetEpochTimeMills(), m_lastServerTimeOffset);
}

std::int64_t Server::LatestPlausibleUpdate() const {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (!m_backendClockOffset) return SaturatingAdd(now, DEVICE_CLOCK_MARGIN);
    // With a device five minutes slow, the offset is 300,000 and the limit is the device's time
    // plus 3,900,000 ms.
    return SaturatingAdd(SaturatingAdd(now, *m_backendClockOffset), BACKEND_CLOCK_MARGIN);
}

void Server::SetEnviroment(ServerEnviromentID enviroment) {
    m_currentEnviroment = enviroment;
    platform::Service<platform::Preferences>().SetInt(ENVIROMENT_KEY, static_cast<int>(enviroment));
    SetURLForEnviroment();
}

void Server::SetURLForEnviroment() {
    const auto& config = platform::Service<platform::AppConfig>();
    // Only LIVE has a URL of its own; a step from UAT to STAGING changes the stored environment
    // but not the address.
    m_baseURI = config.Text(IsCurrentEnvironmentLive() ? "backend.liveUrl" : "backend.testUrl");
}

void Server::NewInstall() {
    // The seed lies between 0 and 100,000,000, which fits the 32-bit cast.
    m_authDetails.initAuthInstallId(static_cast<std::int32_t>(Entropy::Range(0.0f, 1.0f) * INSTALL_SEED_RANGE));
    AssignAuthGameEditionIDFromCoreConfig();
    m_authDetails.SaveToPlayerPreferences();
}

void Server::AssignAuthGameEditionIDFromCoreConfig() {
    m_authDetails.authGameEditionId = EDITION_ID;
}

void Server::RegisterServerObjects() {
    if (m_delegate) m_delegate->RegisterServerObjects();
    Requests::RegisterFrameworkRecordTypes();
}

void Server::AddObjectsTypesToKeepInCache() {
    m_objectTypesToKeepInCache = {"base_inventory", "bank"};
}

void Server::InitialiseCache() {
    const std::string version = Application::GetApplicationVersion();
    const std::string storedVersion = m_authDetails.authGameEditionVersion;
    if (storedVersion == version) {
        m_serverCache.LoadCache();
        return;
    }

    m_isNewVersion = true;
    m_isNewInstallation = storedVersion.empty();
    auto& preferences = platform::Service<platform::Preferences>();
    // A new installation on 2.0 records 2.0. An update from 1.4 to 2.0 records 1.4 if nothing was
    // recorded before, and otherwise leaves the first entry alone.
    if (m_isNewInstallation || !preferences.HasKey(INSTALLED_ON_VERSION_KEY)) {
        preferences.SetString(INSTALLED_ON_VERSION_KEY, m_isNewInstallation ? version : storedVersion);
    }

    std::vector<std::string> diffs;
    // Diffs are gathered only for a player whose requests are frozen, as the loaded credentials
    // tell.
    if (!m_isNewInstallation && GetRequestsFrozen()) diffs = DiffsAfter(storedVersion);
    m_serverCache.CleanAndLoadCache(m_objectTypesToKeepInCache, diffs);

    // Saved only after the cache was cleaned, so a start cut short before this goes through the
    // version change again.
    m_authDetails.authGameEditionVersion = version;
    m_authDetails.SaveToPlayerPreferences();
}

void Server::SaveNewPlayerCreatedAuthDetails(const Response& response) {
    m_authDetails.SaveAuth(*response);
}

RoutineHandle Server::Run(Routine routine) {
    const RoutineHandle handle = CoroutineHelper::Run(std::move(routine));
    // Handles of finished routines are dropped at each start, so the list does not grow over a
    // long run.
    std::erase_if(m_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    m_routines.push_back(handle);
    return handle;
}

}  // namespace VNServer::Server
