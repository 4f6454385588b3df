#include "platform/download.h"

#include "platform/service.h"

namespace platform {

std::shared_ptr<HttpTransfer> Download(std::string url, HttpTransfer::Callback finished, DownloadLimits limits) {
    return Service<Http>().Send(
        {.url = std::move(url), .timeoutSeconds = limits.timeoutSeconds, .maxBytes = limits.maxBytes},
        std::move(finished));
}

}  // namespace platform
