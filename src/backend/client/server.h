#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cache/server_cache.h"
#include "backend/client/auth_details.h"
#include "backend/client/queue_item.h"
#include "backend/client/status_codes.h"
#include "engine/assets/asset.h"
#include "engine/base/handle.h"

namespace HTTP {
class Request;
struct Response;
}  // namespace HTTP

namespace VNServer::Server {

struct Answer;

/// The backend client: it answers requests from the cache where it can, queues, signs and sends the rest, and turns
/// the answers into records. docs/backend-protocol.md describes the wire. Main thread only.
class Server final : public engine::Tracked, public StatusCodes {
public:
    /// What the game supplies. It must last as long as the server does.
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// Runs before the framework registers its own record types.
        virtual void RegisterServerObjects() = 0;
        /// Either may be null.
        virtual engine::Asset<engine::Prefab> GetForceUpgradePopUp() const = 0;
        virtual engine::Asset<engine::Prefab> GetForceABSystemPrefab() const = 0;
    };

    enum class ServerEnviromentID { UNKNOWN, STAGING, UAT, LIVE, NUM };

    static constexpr int MAX_RETRIES = 2;
    /// How often one request is sent while each send ends without an answer, with 421 or 202, before its callers get
    /// the error. The first wait is FIRST_RESEND_WAIT seconds of real time, and each later one twice the one before.
    static constexpr int MAX_FAILED_SENDS = 5;
    static constexpr double FIRST_RESEND_WAIT = 0.5;
    /// Seconds of real time between queue checks.
    static constexpr float QUEUE_REFRESH_TIME = 0.5f;
    static constexpr float QUEUE_REFRESH_TIME_NO_NETWORK = 5;
    static constexpr float QUEUE_REFRESH_TIME_PROCESSING_FALLBACK = 30000;
    /// How long quitting waits for the uploads under way.
    static constexpr double UPLOADS_AT_QUIT_SECONDS = 1.5;

    Server() = default;
    ~Server() override;

    /// Reads the environment and the credentials, registers the record types, starts the queue and loads the cache.
    void Initialise(IDelegate* del);
    void TryInitialiseForceABSystem() {}
    bool IsForceABTestMode() const { return false; }
    /// Pausing writes the cache file and sends whatever waits.
    void DoOnApplicationPause(bool pause);
    /// Waits a little for the uploads that the last pause sent, and writes the cache file again without those that the
    /// backend took, so that the next start does not send them twice.
    void DoOnApplicationQuit();
    /// Lets a further object type arrive as a plain document.
    void RegisterProjectServerObject(std::string_view objectTypeName);
    void SendNewInstallationEvent() const;

    /// Gives the queue key, also when the cache answered or nothing was queued. See Arbor::ServerAccess::AddRequest.
    std::string QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                             ResponseCallback finishedCallback, ResponseCallback cacheCallback = {},
                             std::int64_t cacheTimeout = 0, float responseTimeout = NO_RESPONSE_TIMEOUT);
    /// The same for requests with the same URL and arguments.
    static std::string CreateQueueKey(const QueueItem& item);
    bool KeyExistsAndIsActive(const std::string& key) const;
    void StartQueue();
    /// Sends every waiting item, unless the queue is paused or there is no network.
    void CheckQueue();
    void FlushQueue() { CheckQueue(); }
    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    const RequestQueue& GetRequestQueue() const { return m_requestQueue; }
    /// The main thread's share of a decoded answer: stores its records and calls the item's callers back.
    void DeliverAnswer(const Answer& answer, QueueItem& item);

    /// Whether it goes to the backend rather than to an override URL.
    static bool IsTolvaRequest(const Request& request) { return request.urlOverride.empty(); }
    std::string CreateAuthURLPrefix(std::string_view endpoint, std::string_view serverObject,
                                    std::string_view action) const;
    /// Signs the request, unless it is signed already or there is no key yet.
    VNCore::Table CreateAuthPayload(Request& request, const std::string& uri) const;
    /// As the query of a URL.
    static std::string SerializePayload(const VNCore::Table& payload);
    /// The platform validates every certificate; neither of these changes that.
    void SetChainCerts(std::string_view /*rootCert*/, std::string_view /*intermediateCert*/) {}
    static bool CertVerifier(int sslPolicyErrors) { return sslPolicyErrors == 0; }

    VNServer::Server::AuthDetails& AuthDetails() { return m_authDetails; }
    const VNServer::Server::AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    bool IsNewVersion() const { return m_isNewVersion; }
    /// The server's clock minus the device's, in milliseconds.
    std::int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    std::int64_t GetServerAdjustedEpochTimeMills() const;
    /// The latest "updated_on" that a record can truly have: the backend's clock as last seen, from an answer's time or
    /// else its Date, plus BACKEND_CLOCK_MARGIN; before any was seen, the device's plus DEVICE_CLOCK_MARGIN.
    std::int64_t LatestPlausibleUpdate() const;
    static constexpr std::int64_t BACKEND_CLOCK_MARGIN = 3'600'000;
    static constexpr std::int64_t DEVICE_CLOCK_MARGIN = 86'400'000;
    /// An answer's time or Date outside these, 2020 to 2100 in epoch milliseconds, is taken as no time at all: a clock
    /// in 1970 would leave every cached answer fresh for the rest of the run, and one far ahead none.
    static constexpr std::int64_t EARLIEST_BACKEND_TIME = 1'577'836'800'000;
    static constexpr std::int64_t LATEST_BACKEND_TIME = 4'102'444'800'000;

    ServerCache& GetServerCache() { return m_serverCache; }
    /// Null when the record is absent or not a T.
    template <class T = Requests::ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(std::string_view key) const {
        return std::dynamic_pointer_cast<T>(m_serverCache.GetRecord(key));
    }
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }
    void RemoveServerObject(const Requests::ServerObjectDocument& record) {
        m_serverCache.RemoveObject(record.objectID);
    }
    void SetCacheItemImportant(std::string_view key, bool flag) { m_serverCache.SetCacheItemImportant(key, flag); }
    void ClearCache() { m_serverCache.Clear(); }
    void NukeLocalCache() { m_serverCache.NukeLocalCache(); }
    void WriteOutCache(bool threaded = false) { m_serverCache.WriteOutSerializeCache(threaded); }

private:
    using Item = std::shared_ptr<QueueItem>;

    void SetEnviroment(ServerEnviromentID enviroment);
    void SetURLForEnviroment();
    void NewInstall();
    void AssignAuthGameEditionIDFromCoreConfig();
    void RegisterServerObjects();
    void AddObjectsTypesToKeepInCache();
    void InitialiseCache();
    void SaveNewPlayerCreatedAuthDetails(const Response& response);

    /// On the shared host, for no longer than this server lives.
    engine::RoutineHandle Run(engine::Routine routine);
    engine::Routine QueueTicker();
    std::string UriOf(const Request& request) const;
    bool IsHeldBack(const Request& request) const;
    bool AnswerFromCache(QueueItem& item);
    void AuthRequest(const Item& item);
    std::shared_ptr<HTTP::Request> CreateExchange(QueueItem& item) const;
    engine::Routine TimeoutRequest(Item item);

    engine::Routine ProcessResponseRecieved(std::shared_ptr<HTTP::Request> exchange, Item item);
    bool CheckServerKnownErrors(const HTTP::Request& exchange, QueueItem& item);
    /// For no answer, 202 and 421: resends after a growing wait, or gives up. False for any other answer.
    static bool CountFailedSend(const HTTP::Response& received, QueueItem& item);
    engine::Routine ProcessProcessing();
    void ProcessRedirect();
    void ProcessUpdateAvailable();
    void ProcessServerMaintenance() { PauseQueue(); }
    void ProcessUserLocked() { PauseQueue(); }
    /// A signed request refused for its signature: the backend lost the player, who is made anew.
    bool RenewRefusedPlayer(const HTTP::Response& received, QueueItem& item);
    void DeliverResources(const VNCore::Table& resources, QueueItem& item);
    bool ShouldFreezeRequests(const VNCore::Table& extraData);
    /// The time, unless no backend could have it; the log says so once a run.
    std::optional<std::int64_t> BelievableTime(std::optional<std::int64_t> time);
    static void RetryQueueItem(QueueItem& item, bool forceRetry);
    /// Retries after a growing wait, or gives the callers `error` once the sends are used up.
    static void ResendAfterFailure(QueueItem& item, const VNCore::Table& error, std::string_view why);
    static void QueueItemFinished(QueueItem& item, const Response& response);
    static void QueueItemError(QueueItem& item, const VNCore::Table& error, QueueStatus status = QueueStatus::ERROR);

    IDelegate* m_delegate = nullptr;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::UNKNOWN;
    std::string m_baseURI;
    VNServer::Server::AuthDetails m_authDetails;
    std::int64_t m_lastServerTimeOffset = 0;
    /// The backend's clock minus the device's, once an answer has told.
    std::optional<std::int64_t> m_backendClockOffset;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    bool m_hasRenewedPlayer = false;

    RequestQueue m_requestQueue;
    bool m_queueActive = false;
    bool m_queuePaused = false;
    bool m_hasInternet = true;
    bool m_toldOfUnbelievableTime = false;
    std::vector<engine::RoutineHandle> m_routines;

    ServerCache m_serverCache{*this};
    std::vector<std::string> m_objectTypesToKeepInCache;
};

}  // namespace VNServer::Server
