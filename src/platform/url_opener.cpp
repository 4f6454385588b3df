#include "platform/url_opener.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/clock.h"
#include "platform/life_cycle.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> MAIL_AND_STORE_SCHEMES = {"mailto", "market", "itms-apps", "itms-appss"};
/// The second tap of a double tap can come before the phone has left the game: it opens nothing again.
constexpr double REOPEN_SECONDS = 1.5;

struct Opened {
    std::string url;
    double at = 0;
};

std::optional<Opened> s_lastOpened;

}  // namespace

bool OpenUrl(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (!IsWebUrl(url) && std::ranges::count(MAIL_AND_STORE_SCHEMES, scheme) == 0) {
        Log::Warning("refused to open a URL with the scheme \"{}\"", scheme);
        return false;
    }
    const double now = Service<Clock>().RealSeconds();
    if (s_lastOpened && s_lastOpened->url == url && now - s_lastOpened->at < REOPEN_SECONDS) return true;
    if (!Service<UrlOpener>().Open(url)) return false;
    s_lastOpened = Opened{url, now};
    CallLog::Record("UrlOpener", "Open", {{"url", url}});
    Service<LifeCycle>().Interrupt();
    return true;
}

}  // namespace platform
