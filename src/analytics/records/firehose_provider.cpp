/*
 * Takes each logged record into a memory cache and posts the cache as one body when it is full
 * enough or the session is flushed. A flush empties the cache, checks the environment, adds the
 * records held in local storage, encodes them all and hands the body to the backend server object
 * as a request. During a pause or quit new records only gather, until FlushSession sends them.
 */
#include "analytics/records/firehose_provider.h"

#include "analytics/records/analytic_parameter_types.h"
#include "backend/server_access.h"
#include "core/utils/json_serializer.h"
#include "core/utils/vendor_id.h"
#include "platform/app_config.h"
#include "platform/log.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/service.h"
#include "platform/url.h"
#include "settings/sections.h"

namespace VNAnalytics::Analytics {

using namespace VNCore;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr auto QA_API_END_POINT = "vornel-uat-events";
// Reported when the error table gives no code, so such a failure still has a number in the log.
constexpr int NO_STATUS_CODE = -2;

}  // namespace

FirehoseProvider::FirehoseProvider() {
    m_localStorage.Initialise();
}

std::string FirehoseProvider::GetAPIEndPoint() {
    if (const auto stream = Sections::Find(&Sections::Document::firehoseSettings)) {
        const std::string& url = stream->apiEndPoint;
        // A settings endpoint that is not a web address, or not https, is passed over in favour of
        // the built-in one.
        if (platform::IsWebUrl(url) && platform::SchemeOf(url) == "https") return url;
    }
    const std::string host = platform::Service<platform::AppConfig>().Text("analytics.streamUrl");
    // The stream name is appended as it is, so the configured host must bring its own separator.
    // An empty host gives an empty result, which SendEventsToHTTP takes as a reason not to post.
    return host.empty() ? "" : host + QA_API_END_POINT;
}

void FirehoseProvider::LogEventInternal(const BaseSchema& baseSchema) {
    // Caching comes first so that the new record counts: with countToSend at 3, the third record
    // triggers the flush and is part of it.
    CacheEvent(baseSchema);
    TryFlushCacheOnNewEvents();
}

void FirehoseProvider::CacheEvent(const BaseSchema& baseSchema) {
    m_eventCache.push_back(baseSchema.GetDataHastable());
}

void FirehoseProvider::TryFlushCacheOnNewEvents() {
    // The pause ends with a flush, which takes all its records in one request.
    if (m_suspendHasBegun) return;
    const auto stream = Sections::Find(&Sections::Document::firehoseSettings);
    // Without settings there is no threshold, so each record goes out at once. The comparison
    // helper keeps a negative countToSend below any size, where a plain comparison could turn it
    // into a huge unsigned number.
    if (!stream || std::cmp_greater_equal(m_eventCache.size(), stream->countToSend)) FlushCache();
}

void FirehoseProvider::FlushCache() {
    // The cache is emptied before anything is sent, so a record logged meanwhile starts a new
    // batch and none is posted twice from here.
    auto records = std::exchange(m_eventCache, {});
    if (!records.empty() && ShouldSendEvents()) SendEventsToHTTP(std::move(records));
}

bool FirehoseProvider::ShouldSendEvents() {
    return Arbor::Server()->GetIsLiveEnvironment();
}

void FirehoseProvider::SendEventsToHTTP(std::vector<Table> records) {
    for (Table& stored : m_localStorage.GetAllEventsFromStorage(true)) records.push_back(std::move(stored));

    std::string body;
    for (Table& record : records) {
        // A record made before the player was known carries an empty id, so it gets the id known
        // at sending.
        if (Keys::GamePlayerID.Read(record).empty()) Keys::GamePlayerID.Write(record, Arbor::Server()->GetPlayerID());
        // A record that cannot be encoded adds nothing to the body, and the others still go out.
        body += Utils::JsonSerializer::JsonEncode(std::move(record)).value_or("");
    }

    std::string url = GetAPIEndPoint();
    if (!url.empty() && !body.empty()) AddEventToServer(std::move(url), std::move(body));
}

// Static like its callbacks, so the request holds no pointer to this provider.
void FirehoseProvider::AddEventToServer(std::string url, std::string postData) {
    VNServer::Server::Request request;
    request.method = "POST";
    request.urlOverride = std::move(url);
    request.requestData.argsString = std::move(postData);
    request.saveRequestOnExit = true;
    request.forceDoRequest = true;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    Arbor::Server()->AddRequest(std::move(request), "", &EventErrorCallback, &EventSuccessCallback);
}

void FirehoseProvider::EventErrorCallback(const Table& errorTable) {
    platform::Log::Error("EventErrorCallback");
    auto& reporter = platform::Service<platform::CrashReporter>();
    reporter.Log(fmt::format("EventErrorCallback statusCode: {}, vendorID: {}",
                             errorTable.Get("code").AsInteger().value_or(NO_STATUS_CODE), Utils::VendorID::get()));
    reporter.LogException("EventErrorCallback");
}

}  // namespace VNAnalytics::Analytics
