#include "platform/url_opener.h"

#include <algorithm>
#include <array>

#include "platform/life_cycle.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> MAIL_AND_STORE_SCHEMES = {"mailto", "market", "itms-apps", "itms-appss"};

}  // namespace

bool OpenUrl(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (!IsWebUrl(url) && std::ranges::count(MAIL_AND_STORE_SCHEMES, scheme) == 0) {
        Log::Warning("refused to open a URL with the scheme \"{}\"", scheme);
        return false;
    }
    if (!Service<UrlOpener>().Open(url)) return false;
    CallLog::Record("UrlOpener", "Open", {{"url", url}});
    Service<LifeCycle>().Interrupt();
    return true;
}

}  // namespace platform
