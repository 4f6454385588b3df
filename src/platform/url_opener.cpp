/*
 * Decides which URLs may leave the game and hands those on to the registered UrlOpener. OpenUrl
 * first asks RefusalOf, then swallows a quick repeat, and only then calls the opener; a success is
 * remembered, recorded and followed by an interruption of the life cycle. A failure, found at once
 * or reported later by the opener, reaches the listener through a posted completion. Mail links
 * pass only for addresses that AllowMailTo has added before.
 */
#include "platform/url_opener.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/life_cycle.h"
#include "platform/log.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 3> STORE_SCHEMES = {"market", "itms-apps", "itms-appss"};
/// The second tap of a double tap can come before the phone has left the game: it opens nothing again.
constexpr double REOPEN_SECONDS = 1.5;

struct Opened {
    std::string url;
    double at = 0;
};

// Holds one URL only: opening A, then B, then A again within the time limit opens A twice.
std::optional<Opened> s_lastOpened;
std::function<void(const std::string&)> s_tellNotOpened;
std::set<std::string, std::less<>> s_mailAddresses;

/// A query of `subject=...&body=...`, either way round, whose values are percent-escaped text.
bool IsSubjectAndBody(std::string_view query) {
    std::set<std::string_view> names;
    // The `<=` lets an empty last field be seen, so an empty query or "subject=a&" is refused for
    // want of an equals sign.
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view field = query.substr(start, end - start);
        const std::size_t equals = field.find('=');
        // A repeated name fails the insert, so "subject=a&subject=b" is refused. Only the first
        // equals sign splits a field; later ones belong to the value.
        if (equals == std::string_view::npos || !names.insert(field.substr(0, equals)).second) return false;
        start = end + 1;
    }
    return names == std::set<std::string_view>{"subject", "body"};
}

/// Why the gate does not open it; none when it may.
std::optional<std::string> RefusalOf(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    if (scheme == "https") {
        if (IsWebUrl(url)) return std::nullopt;
        return "an https URL with no host";
    }
    if (std::ranges::count(STORE_SCHEMES, scheme) > 0) {
        const std::string_view rest = url.substr(scheme.size() + 1);
        if (rest.find_first_of("?#") == std::string_view::npos &&
            rest.find_first_not_of('/') != std::string_view::npos) {
            return std::nullopt;
        }
        return fmt::format("a {}: URL with a query or without a path", scheme);
    }
    if (scheme == "mailto") {
        const std::string_view rest = url.substr(scheme.size() + 1);
        const std::size_t question = rest.find('?');
        // The address is compared whole and as written, so another recipient added after a comma
        // makes it a text that is not in the set.
        const bool isOurs = question != std::string_view::npos && s_mailAddresses.contains(rest.substr(0, question));
        if (isOurs && IsSubjectAndBody(rest.substr(question + 1))) return std::nullopt;
        return "a mailto: URL that is not the game's own mail";
    }
    return fmt::format("a URL with the scheme \"{}\"", scheme);
}

}  // namespace

void OnUrlNotOpened(std::function<void(const std::string& url)> tell) {
    s_tellNotOpened = std::move(tell);
}

void TellUrlNotOpened(const std::string& url) {
    // Takes a copy of the URL, since the caller's string may be gone by then. The listener is
    // looked up when the completion runs, so one set in the meantime is told.
    Completions::Post([url] {
        Log::Warning("no program could open the link");
        if (s_tellNotOpened) s_tellNotOpened(url);
    });
}

void AllowMailTo(std::string address) {
    s_mailAddresses.insert(std::move(address));
}

bool OpenUrl(const std::string& url) {
    if (const auto refusal = RefusalOf(url)) {
        Log::Warning("refused to open {}", *refusal);
        return false;
    }
    const double now = Service<Clock>().RealSeconds();
    // A swallowed repeat does not renew the time: after an opening at 10.0, a tap at 11.4 is
    // ignored and one at 11.6 opens again.
    if (s_lastOpened && s_lastOpened->url == url && now - s_lastOpened->at < REOPEN_SECONDS) return true;
    if (!Service<UrlOpener>().Open(url)) {
        TellUrlNotOpened(url);
        return false;
    }
    // Set only after a success, so a URL that failed to open can be tried again at once.
    s_lastOpened = Opened{url, now};
    CallLog::Record("UrlOpener", "Open", {{"url", url}});
    Service<LifeCycle>().Interrupt();
    return true;
}

}  // namespace platform
