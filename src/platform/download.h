#pragma once

#include "platform/http.h"

namespace platform {

struct DownloadLimits {
    std::int64_t maxBytes = 64 << 20;
    double timeoutSeconds = 120;
};

/// The one gate for fetching a URL that came from outside: a GET over http or https only, redirects too, and never a
/// redirect from https to http nor to another host or port; bounded in size and time. A refused URL ends as any failed
/// transfer does.
std::shared_ptr<HttpTransfer> Download(std::string url, HttpTransfer::Callback finished = {},
                                       DownloadLimits limits = {});

}  // namespace platform
