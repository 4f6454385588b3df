/*
 * Takes a finished HTTP exchange and settles the queue item that caused it: the item is finished,
 * ended with an error, or marked REPEAT for another send. ProcessResponseRecieved first deals with
 * a paused queue, lost answers, override URLs and the statuses that CheckServerKnownErrors handles
 * itself. What remains is decoded on worker threads and handed to DeliverAnswer on the main
 * thread, which updates the clock offsets, stores the records and calls the callers back. Along
 * the way an answer can pause the queue, change the environment, replace the player or freeze
 * requests, and so affect the requests that follow.
 */
#include <fmt/core.h>

#include <cmath>

#include "backend/cache/response_object_handler.h"
#include "backend/client/answer.h"
#include "backend/client/server.h"
#include "backend/http/http_request.h"
#include "backend/model/reading.h"
#include "backend/player/player_handler.h"
#include "backend/server_access.h"
#include "backend/ui/popup_force_upgrade.h"
#include "core/utils/time_utils.h"
#include "core/utils/wait_for_threaded_task.h"
#include "engine/base/contain.h"
#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "platform/log.h"
#include "platform/url.h"
#include "platform/workers.h"

using namespace engine;
using namespace VNCore;

// What becomes of an answer.
namespace VNServer::Server {

namespace {

constexpr float PROCESSING_PAUSE_SECONDS = 30;
constexpr std::size_t LARGE_ANSWER_BYTES = 50'000;

int CodeOf(const Value& code) {
    // A code that is missing, a text or another number type counts as NO_CODE_RETURNED.
    const auto* integer = code.As<std::int32_t>();
    return integer ? *integer : StatusCodes::NO_CODE_RETURNED;
}

/// Callers read an error's status as a text or null.
Value TextOrNull(const Value& message) {
    return message.Is<std::string>() ? message : Value();
}

Value ErrorTextOf(const HTTP::Response& received) {
    return received.message ? Value(*received.message) : Value();
}

/// For the log: what the client said, or else the status.
std::string WhyOf(const HTTP::Response& received) {
    return received.message.value_or(fmt::format("HTTP status {}", received.status));
}

/// For the log: the endpoint, or the host of an address of its own, never the signed query.
std::string NameOf(const QueueItem& item) {
    const Request& request = item.request;
    if (!request.urlOverride.empty()) return platform::HostOf(request.urlOverride);
    return request.action.empty() ? request.endpoint : request.endpoint + "/" + request.action;
}

}  // namespace

Routine Server::ProcessResponseRecieved(std::shared_ptr<HTTP::Request> exchange, Item item) {
    const bool fromBackend = IsTolvaRequest(item->request);
    // While the queue is paused, a backend answer is not read, even a good one. The item goes back
    // to waiting by a forced retry, which MAX_RETRIES does not stop; only sends that
    // CountFailedSend recognises run towards a limit.
    if (fromBackend && m_queuePaused) {
        // A backend that answers every request so would otherwise hold them all for good, one pause after another.
        if (!exchange->response || !CountFailedSend(*exchange->response, *item)) RetryQueueItem(*item, true);
        co_return;
    }
    // An exchange without any response uses the ordinary retry, which MAX_RETRIES limits.
    if (!exchange->response) co_return RetryQueueItem(*item, false);

    HTTP::Response& received = *exchange->response;
    // For an override URL the HTTP status alone decides and the body is not read. The finished
    // callbacks get a null response, so they must not rely on one.
    if (!fromBackend) {
        if (CheckStatusCodeSuccess(received.status)) co_return QueueItemFinished(*item, nullptr);
        co_return QueueItemError(*item, {{"code", received.status}});
    }
    if (CheckServerKnownErrors(*exchange, *item)) co_return;
    // Success vouches for the current key only if this request was signed with it; an answer to an
    // older signature says nothing about the copy now in use.
    if (CheckStatusCodeSuccess(received.status) && item->signedKeyGeneration == m_authDetails.keyGeneration) {
        m_authDetails.KeyAccepted();
    }

    // Read now, because the text is moved into the answer below.
    const bool isLarge = received.Text.size() > LARGE_ANSWER_BYTES;
    // The fields are initialised in the order written, so bodyBytes takes the size before bodyText
    // moves the text away.
    auto answer = std::make_shared<Answer>(Answer{.httpStatus = received.status,
                                                  .clientError = received.message,
                                                  .date = HTTP::DateOf(received),
                                                  .bodyBytes = received.Text.size(),
                                                  .bodyText = std::move(received.Text)});
    // The task holds its own reference to the answer, so the data outlives this routine should it
    // be stopped while the worker still decodes.
    co_await Utils::WaitForThreadedTask([answer] { answer->DecodeBody(); });
    if (answer->HasResponse()) co_await Utils::WaitForThreadedTask([answer] { answer->DecodeResponse(); });
    DeliverAnswer(*answer, *item);
    // Freeing a large answer takes about as long as delivering it did.
    if (isLarge) std::ignore = platform::Workers::Start("freeing a large answer", [spent = std::move(answer)] {});
}

// True means that the answer has been dealt with and must not be decoded; false sends it on to
// DeliverAnswer.
bool Server::CheckServerKnownErrors(const HTTP::Request& exchange, QueueItem& item) {
    const HTTP::Response& received = *exchange.response;
    switch (received.status) {
        case NOTHING:
            return CountFailedSend(received, item);
        case PROCESSING:
            Run(ProcessProcessing());
            return CountFailedSend(received, item);
        case LIVE_REDIRECT_ERROR:
            ProcessRedirect();
            return CountFailedSend(received, item);
        case MAINTENANCE_ERROR:
        case SOFT_SERVER_MAINTENANCE:
            // The request is kept through maintenance: the forced retry below leaves it waiting
            // however often it was sent before.
            ProcessServerMaintenance();
            break;
        case VERSION_ERROR:
            ProcessUpdateAvailable();
            return true;
        case LOCKED:
            ProcessUserLocked();
            return true;
        case UNAUTHORIZED:
            return RenewRefusedPlayer(received, item);
        default:
            return false;
    }
    RetryQueueItem(item, true);
    return true;
}

// Works through the remedies from mildest to harshest: sign again with the current key, try
// another stored copy, make a new player. False leaves the refusal to be delivered like any other
// answer.
bool Server::RenewRefusedPlayer(const HTTP::Response& received, QueueItem& item) {
    // Only a request that the player signed tells that the backend no longer knows the key.
    if (item.request.requestHash.empty() || m_authDetails.IsAwaitingKey() || m_authDetails.authPlayerId.empty()) {
        return false;
    }
    // A request signed before another copy of the key was taken is signed again with that one; a copy refused in its
    // turn gives way to the next that storage held, so that a damaged key costs no player while a sound copy is left.
    const bool isSignedWithAnother = item.signedKeyGeneration != m_authDetails.keyGeneration;
    // TryAnotherKey is not called for a request signed with an older copy. If two requests signed
    // with the same key are refused, the first moves on to the next copy and the second is merely
    // signed again, so one bad key does not use up two copies.
    if (isSignedWithAnother || m_authDetails.TryAnotherKey()) {
        if (!isSignedWithAnother) {
            platform::Log::Warning("the backend does not take the key of player {} ({}); another copy of it is tried",
                                   m_authDetails.authPlayerId, WhyOf(received));
        }
        // CreateAuthPayload leaves a signed request as it is, so the old hash must go before a new
        // signature can be made.
        item.request.requestHash.clear();
        item.signedKeyGeneration = -1;
        RetryQueueItem(item, true);
        return true;
    }
    // Once a run, so that a backend that refuses every key cannot make player after player.
    if (std::exchange(m_hasRenewedPlayer, true)) return false;
    // Logged before Forget, while the player's id is still there to name.
    platform::Log::Warning(
        "the backend refuses the key of player {} ({}), so a new player is made; the progress on "
        "this device stays",
        m_authDetails.authPlayerId, WhyOf(received));
    m_authDetails.Forget();
    QueueItemError(item, {{"code", UNAUTHORIZED}, {"status", ErrorTextOf(received)}});
    const auto* server = VNCore::Arbor::Server();
    // The server access or its player handler may be absent; the item has ended by then either
    // way, so the result is still true.
    if (auto* players = server ? server->GetPlayerHandler() : nullptr) players->Renew();
    return true;
}

// True means that the item was queued again or ended here, so the caller must not touch its status
// any further.
bool Server::CountFailedSend(const HTTP::Response& received, QueueItem& item) {
    switch (received.status) {
        case NOTHING:
            // A body means that something did answer, so it is decoded instead of being counted as
            // a failed send.
            if (!received.Text.empty()) return false;
            // Such as an answer too large to take: asking again would only bring the same.
            if (received.isFinal) {
                platform::Log::Warning("the request {} is given up: {}", NameOf(item),
                                       received.message.value_or("refused"));
                QueueItemError(item, {{"code", NOTHING}, {"status", ErrorTextOf(received)}});
            } else {
                ResendAfterFailure(item, {{"code", NETWORK_LOSS}, {"status", "Max retries exceeded"}}, WhyOf(received));
            }
            return true;
        case PROCESSING:
            // A backend that is never done would hold the request, and all that waits with it, for good.
            ResendAfterFailure(item, {{"code", PROCESSING}, {"status", "Still processing"}}, WhyOf(received));
            return true;
        case LIVE_REDIRECT_ERROR:
            // Where both environments have one URL, the backend would answer the same for ever.
            ResendAfterFailure(item, {{"code", LIVE_REDIRECT_ERROR}, {"status", ErrorTextOf(received)}},
                               WhyOf(received));
            return true;
        default:
            return false;
    }
}

// For these 30 seconds nothing new is sent, and backend answers that still arrive are put back in
// the queue by ProcessResponseRecieved.
Routine Server::ProcessProcessing() {
    PauseQueue();
    co_await RealSeconds(PROCESSING_PAUSE_SECONDS);
    UnPauseQueue();
}

void Server::ProcessRedirect() {
    // Goes one step at a time, LIVE to UAT to STAGING, and stays at STAGING. SetEnviroment stores
    // each step, so the next start begins where this one ended.
    if (m_currentEnviroment == ServerEnviromentID::LIVE) {
        SetEnviroment(ServerEnviromentID::UAT);
    } else if (m_currentEnviroment == ServerEnviromentID::UAT) {
        SetEnviroment(ServerEnviromentID::STAGING);
    }
}

void Server::ProcessUpdateAvailable() {
    PauseQueue();
    // Without a delegate or a prefab no popup appears, but the queue is paused all the same.
    const Asset<Prefab> popUp = m_delegate ? m_delegate->GetForceUpgradePopUp() : nullptr;
    if (popUp) VNCore::UI::PopUpBase::ShowPopup<UI::PopupForceUpgrade>(popUp);
}

void Server::DeliverAnswer(const Answer& answer, QueueItem& item) {
    // A "message" at the top of the body marks an error that comes without the usual response, so
    // it is checked before status and resources are looked for.
    if (const Value* message = answer.body.Find("message")) {
        return QueueItemError(item, {{"code", CodeOf(answer.body.Get("status"))}, {"status", TextOrNull(*message)}});
    }

    const Table unreadable{{"code", answer.httpStatus}, {"status", answer.clientError}};
    const auto* status = answer.response.Get("status").As<Table>();
    const auto* resources = answer.response.Get("resources").As<Table>();
    if (!status || !resources) {
        platform::Log::Warning("the answer to {} (HTTP {}, {} bytes) is not one that the game can read", NameOf(item),
                               answer.httpStatus, answer.bodyBytes);
        return QueueItemError(item, unreadable);
    }

    // The answer's own time sets both offsets. The Date sets only the one behind
    // LatestPlausibleUpdate, so GetServerAdjustedEpochTimeMills does not follow it. With an
    // answer's time of 1,700,000,005,000 and a device at 1,700,000,000,000, both become 5,000.
    if (const auto serverTime = BelievableTime(answer.response.Get("time").AsInteger())) {
        m_lastServerTimeOffset = SaturatingSubtract(*serverTime, Utils::TimeUtils::GetEpochTimeMills());
        m_backendClockOffset = m_lastServerTimeOffset;
    } else if (const auto date = BelievableTime(answer.date)) {
        m_backendClockOffset = SaturatingSubtract(*date, Utils::TimeUtils::GetEpochTimeMills());
    }

    // This code is the backend's own, apart from the HTTP status: an answer with HTTP 200 can
    // still end in an error here.
    const int code = CodeOf(status->Get("code"));
    if (CheckStatusCodeSuccess(code)) return DeliverResources(*resources, item);
    // NOTHING would tell the callers nothing, so they get the HTTP status instead.
    if (code == NOTHING) return QueueItemError(item, unreadable);
    // The resources go along with the error, so that callers can read what the backend sent with
    // its refusal.
    QueueItemError(item, {{"code", code}, {"status", TextOrNull(status->Get("message"))}, {"resources", *resources}});
}

std::optional<std::int64_t> Server::BelievableTime(std::optional<std::int64_t> time) {
    // Both bounds are allowed, and a missing time passes through without a log entry, so the value
    // read below exists.
    if (!time || (*time >= EARLIEST_BACKEND_TIME && *time <= LATEST_BACKEND_TIME)) return time;
    if (!std::exchange(m_toldOfUnbelievableTime, true)) {
        platform::Log::Warning("{} is not a time that a backend could have, and the backend's clock is not set by it",
                               *time);
    }
    return std::nullopt;
}

void Server::DeliverResources(const Table& resources, QueueItem& item) {
    item.status = QueueStatus::FINISHED;
    const Request& request = item.request;
    // The check comes first in the condition because it also updates the flag, which must happen
    // even for requests that ignore freezing. When frozen, other requests end here as FINISHED,
    // with no records stored and no callback run.
    if (ShouldFreezeRequests(EntryOf<Table>(resources, "extra_data")) && !request.ignoreFrozenRequestsFlag) return;

    // Removed before the answer's records are created; afterwards, the removal could take a new
    // record with the same id.
    if (item.dependantObject) m_serverCache.RemoveObject(item.dependantObject->GetObjectID().value_or(""));
    const Response response = m_serverCache.CreateObjectHandler(resources, item);
    response->MergeSearchesOf(request);
    QueueItemFinished(item, response);
}

bool Server::ShouldFreezeRequests(const Table& extraData) {
    // The presence of the key counts, not its value, and a successful answer without it lifts the
    // freeze.
    m_authDetails.freezeRequests = extraData.Contains("freeze_requests");
    return m_authDetails.freezeRequests;
}

void Server::RetryQueueItem(QueueItem& item, bool forceRetry) {
    // With MAX_RETRIES at 2, unforced retries raise the count to 1 and 2 and the third call ends
    // the item, after three sends. An item with a dependantObject has no such limit. Forced
    // retries raise the count too, so they use up the allowance of later unforced ones.
    if (!forceRetry && item.numRetries >= MAX_RETRIES && !item.dependantObject) {
        return QueueItemError(item, {{"code", NETWORK_LOSS}, {"status", "Max retries exceeded"}});
    }
    item.status = QueueStatus::REPEAT;
    item.numRetries = SaturatingAdd(item.numRetries, 1);
}

void Server::ResendAfterFailure(QueueItem& item, const Table& error, std::string_view why) {
    item.failedSends = SaturatingAdd(item.failedSends, 1);
    if (item.failedSends >= MAX_FAILED_SENDS) {
        platform::Log::Warning("the request {} is given up after {} sends, the last of which ended so: {}",
                               NameOf(item), item.failedSends, why);
        return QueueItemError(item, error);
    }
    // The waits after failures one to four are 0.5, 1, 2 and 4 seconds; the fifth failure has
    // already returned the error above.
    item.sendAfter = Time::UnscaledNow() + FIRST_RESEND_WAIT * std::exp2(item.failedSends - 1);
    // Forced, because failedSends keeps the limit here and MAX_RETRIES would end the item sooner.
    RetryQueueItem(item, true);
}

// Both end the item before they call back, so a callback that asks again gets a new item.

void Server::QueueItemFinished(QueueItem& item, const Response& response) {
    item.status = QueueStatus::FINISHED;
    for (const QueueCallbacks& caller : item.callbacks) {
        // Each callback is contained on its own, so that a failure in one does not keep the answer
        // from the other callers of the same item.
        if (caller.finished) Contain("a request's finished callback", [&] { caller.finished(response); });
    }
}

void Server::QueueItemError(QueueItem& item, const Table& error, QueueStatus status) {
    item.status = status;
    for (const QueueCallbacks& caller : item.callbacks) {
        if (caller.error) caller.error(error);
    }
}

}  // namespace VNServer::Server
