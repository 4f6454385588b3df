#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/client/request.h"
#include "backend/ordered_map.h"
#include "engine/routines/routine.h"

namespace VNServer::Server {

enum class QueueStatus { NEW_REQUEST, IN_PROGRESS, CANCELED, TIMEOUT, ERROR, REPEAT, FINISHED, REFRESH };

struct ProgressDetail {
    std::string status;
    float completion = 0;
    VNCore::Table partialData;
};

/// One caller's callbacks; any may be empty.
struct QueueCallbacks {
    std::function<void(const ProgressDetail&)> progress;
    ResponseCallback finished;
    ErrorCallback error;
    ResponseCallback cache;
    std::string group;
};

/// One entry of the request queue, shared by every caller who asked the same while it was active.
struct QueueItem {
    /// Whether the next queue check sends it.
    bool IsWaiting() const {
        return status == QueueStatus::NEW_REQUEST || status == QueueStatus::REPEAT || status == QueueStatus::REFRESH;
    }
    bool IsActive() const { return IsWaiting() || status == QueueStatus::IN_PROGRESS; }

    std::int64_t creationTimeStamp = 0;
    QueueStatus status = QueueStatus::NEW_REQUEST;
    /// Without its query until it is sent.
    std::string uri;
    Request request;
    /// A record that a successful answer replaces.
    std::shared_ptr<Requests::ServerObjectBase> dependantObject;
    /// In seconds; armed when above 0.
    float responseTimeout = NO_RESPONSE_TIMEOUT;
    /// For how many milliseconds a cached answer counts as fresh.
    std::int64_t cacheTimeout = 0;
    /// The queue key.
    std::string cacheKey;
    int numRetries = 0;
    /// Sends that ended without an answer to read, with 421 or with 202. Each waits longer before the next, up to a
    /// bound.
    int failedSends = 0;
    /// Not sent again before this, in engine::Time::UnscaledNow's seconds.
    double sendAfter = 0;
    /// AuthDetails::keyGeneration when this run signed it; -1 for a request that came signed, or is not signed yet.
    int signedKeyGeneration = -1;
    /// The last send got a successful HTTP status, whatever its body says: the backend has the request.
    bool wasReceived = false;
    /// In the order of admission.
    std::vector<QueueCallbacks> callbacks;
    engine::RoutineHandle timeoutCoroutine;

    // Carried along; the queue reads none of these.
    bool sessionAvailable = false;
    int timeoutRetryCount = 0;
    bool showPopupForErrors = false;
    VNCore::Table options;
    bool ditchRequestIfCanceled = false;
};

using RequestQueue = OrderedMap<std::shared_ptr<QueueItem>>;

}  // namespace VNServer::Server
