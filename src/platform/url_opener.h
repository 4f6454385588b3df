#pragma once

#include <functional>
#include <string>

namespace platform {

/// Hands a URL to the browser, the mail program or the store.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

private:
    friend bool OpenUrl(const std::string& url);

    virtual bool Open(const std::string& url) = 0;
};

/// The one gate for opening URLs, which mostly come from outside: https with a host; a store scheme with a path and no
/// query; and mailto: only to one of the game's own addresses, with a subject and a body and nothing else. Anything
/// else is logged and gives false. An opened URL is recorded as the call {"UrlOpener", "Open", {"url"}} and yields a
/// pause and a resume. The URL that was opened last is not opened again within a second and a half, as by a double
/// tap, and gives true.
bool OpenUrl(const std::string& url);

/// Has `tell` told, in a later frame on the main thread, of each URL that the gate let through but that nothing on the
/// device could open: no program for it, or one that gave up at once. The player is to be shown its address.
void OnUrlNotOpened(std::function<void(const std::string& url)> tell);
/// For an opener, on any thread: a URL that it was given could not be opened after all.
void TellUrlNotOpened(const std::string& url);

/// Adds an address of the game's own, from its own texts, to those that a mailto: link may write to.
void AllowMailTo(std::string address);

}  // namespace platform
