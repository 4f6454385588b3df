#pragma once

#include "analytics/records/analytic_provider_local_storage.h"
#include "analytics/records/base_provider.h"
#include "backend/client/request.h"

namespace VNAnalytics::Analytics {

/// Gathers records and posts them to the stream endpoint as JSON objects back to back. Outside the backend's live
/// environment it drops them instead.
class FirehoseProvider final : public BaseProvider {
public:
    FirehoseProvider();

    void FlushSession() override { FlushCache(); }
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

    /// The settings' endpoint if that is https, else the built-in one.
    static std::string GetAPIEndPoint();

private:
    void LogEventInternal(const BaseSchema& baseSchema) override;
    void CacheEvent(const BaseSchema& baseSchema);
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    static bool ShouldSendEvents();
    void SendEventsToHTTP(std::vector<VNCore::Table> records);
    static void AddEventToServer(std::string url, std::string postData);
    static void EventErrorCallback(const VNCore::Table& errorTable);
    static void EventSuccessCallback(const VNServer::Server::Response& /*response*/) {}

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<VNCore::Table> m_eventCache;
    bool m_suspendHasBegun = false;
};

}  // namespace VNAnalytics::Analytics
