#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "backend/http/http_request.h"
#include "backend/json/json.h"
#include "core/utils/digests.h"
#include "core/utils/time_utils.h"
#include "engine/base/contain.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "platform/reachability.h"
#include "platform/service.h"
#include "platform/url.h"

using namespace engine;
using namespace VNCore::Utils;

// How requests enter the queue and leave it for the network.
namespace VNServer::Server {

std::string Server::QueueRequest(Request request, const std::string& groupId, ErrorCallback errorCallback,
                                 ResponseCallback finishedCallback, ResponseCallback cacheCallback,
                                 std::int64_t cacheTimeout, float responseTimeout) {
    request.utcOffset = m_lastServerTimeOffset;
    const bool mayBeQueued = request.forceDoRequest || !m_authDetails.authPlayerId.empty();

    const auto item = std::make_shared<QueueItem>(QueueItem{.creationTimeStamp = TimeUtils::GetEpochTimeMills(),
                                                            .uri = UriOf(request),
                                                            .request = std::move(request),
                                                            .responseTimeout = responseTimeout,
                                                            .cacheTimeout = cacheTimeout});
    item->callbacks.push_back({.finished = std::move(finishedCallback),
                               .error = std::move(errorCallback),
                               .cache = std::move(cacheCallback),
                               .group = groupId});
    const std::string& key = item->cacheKey = CreateQueueKey(*item);

    if (AnswerFromCache(*item) || !mayBeQueued || IsHeldBack(item->request)) return key;

    if (KeyExistsAndIsActive(key)) {
        (*m_requestQueue.Find(key))->callbacks.push_back(std::move(item->callbacks.front()));
    } else {
        m_requestQueue.Set(key, item);
    }
    return key;
}

std::string Server::CreateQueueKey(const QueueItem& item) {
    const RequestData& data = item.request.requestData;
    return Crypto::GetHMAC(item.uri, data.argsString.empty() ? Json::Encode(data.args) : data.argsString);
}

bool Server::KeyExistsAndIsActive(const std::string& key) const {
    const Item* item = m_requestQueue.Find(key);
    return item && (*item)->IsActive();
}

bool Server::IsHeldBack(const Request& request) const {
    return GetRequestsFrozen() && !request.ignoreFrozenRequestsFlag;
}

/// True when a fresh result finished the item. A stale one is passed on too, but the request must still be sent.
bool Server::AnswerFromCache(QueueItem& item) {
    const Response cached = m_serverCache.GetCachedObjectHandler(item);
    if (!cached) return false;

    item.request.cachedTimestamp = cached->GetCreationTime();
    cached->SetWriteToDisk(item.request.cacheToDisk);

    const QueueCallbacks& callbacks = item.callbacks.front();
    const std::int64_t age = SaturatingSubtract(GetServerAdjustedEpochTimeMills(), cached->GetCreationTime());
    if (age < item.cacheTimeout || IsHeldBack(item.request)) {
        if (callbacks.finished) callbacks.finished(cached);
        item.status = QueueStatus::FINISHED;
        return true;
    }
    if (callbacks.cache) Contain("a request's cache callback", [&] { callbacks.cache(cached); });
    return false;
}

void Server::StartQueue() {
    m_queueActive = true;
    Run(QueueTicker());
}

Routine Server::QueueTicker() {
    while (m_queueActive) {
        co_await RealSeconds(QUEUE_REFRESH_TIME);
        // A key that storage did not give out yet may have come since, as when a keyring is unlocked.
        m_authDetails.AskForKeyAgain();
        CheckQueue();
    }
}

void Server::CheckQueue() {
    m_hasInternet = platform::Service<platform::Reachability>().IsReachable();
    if (!m_hasInternet || m_queuePaused) return;

    // A refused item calls back at once, and its caller may change the queue.
    std::vector<Item> active;
    for (const auto& [key, item] : m_requestQueue) {
        if (item->IsActive()) active.push_back(item);
    }
    if (active.empty()) m_requestQueue.Clear();

    const double now = Time::UnscaledNow();
    // Unsigned, they would be refused; they wait for the key instead.
    const bool isAwaitingKey = m_authDetails.IsAwaitingKey();
    for (const Item& item : active) {
        if (isAwaitingKey && IsTolvaRequest(item->request)) continue;
        if (item->IsWaiting() && item->sendAfter <= now) Contain("sending a request", [&] { AuthRequest(item); });
    }
}

void Server::AuthRequest(const Item& item) {
    // A backend on this machine may do without TLS, because nothing leaves the machine.
    const std::string uri = UriOf(item->request);
    const bool isLocalBackend = IsTolvaRequest(item->request) && platform::IsLoopbackUrl(uri);
    if (platform::SchemeOf(uri) != "https" && !isLocalBackend) {
        return QueueItemError(*item, {{"code", NO_CODE_RETURNED}, {"status", "The URL is not https"}});
    }

    const auto exchange = CreateExchange(*item);
    item->status = QueueStatus::IN_PROGRESS;
    if (item->responseTimeout > 0) item->timeoutCoroutine = Run(TimeoutRequest(item));
    exchange->Send(Guard([this, item](const std::shared_ptr<HTTP::Request>& finished) {
        item->timeoutCoroutine.Stop();
        item->wasReceived = finished->response && CheckStatusCodeSuccess(finished->response->status);
        Run(ProcessResponseRecieved(finished, item));
    }));
}

Routine Server::TimeoutRequest(Item item) {
    co_await RealSeconds(item->responseTimeout);
    QueueItemError(*item, {{"code", REQUEST_TIMEOUT}, {"status", "Max specified timeout reached"}},
                   QueueStatus::TIMEOUT);
}

}  // namespace VNServer::Server
