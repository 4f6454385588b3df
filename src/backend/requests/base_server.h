#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/cache/response_object_handler.h"
#include "backend/client/request.h"
#include "engine/base/handle.h"

namespace VNServer::Requests {

using Server::CacheSearchCriteria;
using Server::ErrorCallback;
using Server::Response;
using Server::ResponseCallback;

/// The options of one typed request. A subclass's UpdateArgs calls this one first.
struct BaseOptions {
    BaseOptions() = default;
    BaseOptions(const BaseOptions&) = default;
    BaseOptions& operator=(const BaseOptions&) = default;
    virtual ~BaseOptions() = default;

    virtual void UpdateArgs(VNCore::Table& args) const;

    /// Writes the arguments into `request` and queues it with this group and cache time-out.
    void Queue(Server::Request request, ErrorCallback error, ResponseCallback success,
               ResponseCallback cache = {}) const;

    std::int32_t limit = 1000;
    std::int32_t hitsSize = -1;
    std::int32_t orderSize = -1;
    std::optional<std::string> sortBy = "new";
    std::optional<std::string> filterBy;
    std::optional<std::string> queryText;
    /// For how many milliseconds a cached answer counts as fresh.
    std::int32_t cacheTimeOut = 0;
    std::string requestGroupId;
    bool ditchRequestIfCanceled = false;
};

/// Base of a module's request object. Its delegate must outlive it, which is so when the delegate owns it; answers
/// that arrive after it is gone are dropped.
class BaseServer : public engine::Tracked {
public:
    /// The class's full name and a running number.
    std::string GetRequestGroup() const;
    void CancelRequests() {}

protected:
    BaseServer() = default;

    static BaseOptions OptionsWith(std::int32_t cacheTimeOut, std::string requestGroupId = "");

    /// A callback that passes an answer on to the delegate.
    template <class Delegate>
    ResponseCallback Forward(Delegate& delegate, void (Delegate::*method)(const Response&)) const {
        return Guard([&delegate, method](const Response& response) { (delegate.*method)(response); });
    }
    /// A callback that tells the delegate of a failure.
    template <class Delegate>
    ErrorCallback Forward(Delegate& delegate, void (Delegate::*method)()) const {
        return Guard([&delegate, method](const VNCore::Table&) { (delegate.*method)(); });
    }

private:
    static inline int s_instanceId = 0;

    int m_instanceId = s_instanceId++;
};

}  // namespace VNServer::Requests
