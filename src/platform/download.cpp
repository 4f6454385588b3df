/*
 * Hands one request to the Http service with the caller's limits on size and time, and wraps the
 * callback so that a failure is logged before the caller hears of it.
 */
#include "platform/download.h"

#include <string_view>

#include "platform/log.h"
#include "platform/service.h"

namespace platform {

std::shared_ptr<HttpTransfer> Download(std::string url, HttpTransfer::Callback finished, DownloadLimits limits) {
    // Without its query, which may hold a token.
    const std::string shown(std::string_view(url).substr(0, url.find('?')));
    return Service<Http>().Send({.url = std::move(url),
                                 .timeoutSeconds = limits.timeoutSeconds,
                                 .maxBytes = limits.maxBytes,
                                 .keepToHost = true},
                                [shown, finished = std::move(finished)](HttpResponse& response) {
                                    // An abort is left out of the log, yet the callback still gets
                                    // it like any other end.
                                    if (response.error && *response.error != HttpTransfer::ABORTED) {
                                        Log::Warning("the download of {} failed: {}", shown, *response.error);
                                    }
                                    if (finished) finished(response);
                                });
}

}  // namespace platform
