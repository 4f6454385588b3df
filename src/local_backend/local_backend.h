#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace platform {
class Clock;
class Files;
}  // namespace platform

namespace local_backend {

class Store;

/// The stand-in for the maker's backend: one handler from request to answer, as docs/backend-protocol.md describes. It
/// shares no code with the client, so each checks the other. Each family of endpoints is one file in endpoints/.
/// Inside the game it is a service: `platform::Service<LocalBackend>()`. Safe on any thread.
class LocalBackend {
public:
    static constexpr int ALWAYS = -1;

    /// One request as it arrived, and the HTTP status that it got.
    struct Exchange {
        platform::HttpRequest request;
        /// Below the base URL and without the query, such as "games-settings".
        std::string path;
        /// The JSON texts of the whole payload and of the signed arguments; "{}" without them.
        std::string payload;
        std::string args;
        int status = 0;
    };

    /// Keeps its players in `folder`, which it makes when it first needs it.
    LocalBackend(platform::Files& files, const platform::Clock& clock, std::string folder);
    ~LocalBackend();

    platform::HttpResponse Handle(const platform::HttpRequest& request);

    /// Gives the next `times` requests whose path starts with `pathPrefix` this answer in place of the real one. Of
    /// several scripts the oldest wins. Status 0 is a lost connection.
    void Script(std::string pathPrefix, int status, std::string body = "", int times = 1);
    /// The same with a well-formed answer around the JSON text of `resources`.
    void ScriptResources(std::string pathPrefix, std::string_view resources, int times = 1);
    void ClearScripts();

    /// Of the latest thousand requests, and of no more of them than a quarter of a megabyte of texts holds, those whose
    /// path starts with `pathPrefix`, oldest first. The newest is always there.
    std::vector<Exchange> Received(std::string_view pathPrefix = "") const;

private:
    struct ScriptedAnswer {
        std::string pathPrefix;
        platform::HttpResponse response;
        /// Stands in for the response's body, which then gets the time of answering.
        std::optional<std::string> resources;
        int timesLeft;
    };

    std::optional<platform::HttpResponse> TakeScripted(std::string_view path);

    mutable std::mutex m_lock;
    std::unique_ptr<Store> m_store;
    std::vector<ScriptedAnswer> m_scripts;
    std::deque<Exchange> m_received;
    std::size_t m_receivedBytes = 0;
};

}  // namespace local_backend
