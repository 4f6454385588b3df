/*
 * Routes a request to its handler. Endpoint objects enter themselves in a shared list when they
 * are constructed; Dispatch walks that list for a matching path and method, and Run authenticates
 * the player where needed, calls the handler and saves what was opened. Handlers therefore change
 * records without saving the catalogue or the player themselves.
 */
#include "local_backend/endpoint.h"

#include <vector>

#include "local_backend/crypto.h"

namespace local_backend {

namespace {

std::vector<const Endpoint*>& Endpoints() {
    // A static inside the function exists as soon as the first Endpoint registers, whichever
    // source file is initialised first. The list holds bare pointers, so an Endpoint must live as
    // long as requests are dispatched.
    static std::vector<const Endpoint*> endpoints;
    return endpoints;
}

/// What the pattern's "*" stands for, "" for an exact match, and nothing when the path is another.
std::optional<std::string> Match(std::string_view pattern, const std::string& path) {
    if (pattern == path) return "";
    if (!pattern.ends_with('*')) return std::nullopt;
    pattern.remove_suffix(1);
    return path.starts_with(pattern) ? std::optional(path.substr(pattern.size())) : std::nullopt;
}

/// The player whose key signed this message, for this very path.
std::optional<Player> Authenticate(const Message& message, Store& store) {
    const std::string playerId = TextOf(message.payload, "auth_player_id");
    // The signature covers the text exactly as it was sent. Writing the parsed data out again
    // could change its bytes and so its signature.
    const std::string expected = Sign(store.SigningKeyOf(playerId), TextOf(message.payload, "request_data"));
    if (!SameSecret(expected, TextOf(message.payload, "request_data_hash"))) return std::nullopt;
    // Ties the signature to one path, so a request signed for "bank" is not accepted for
    // "inventory". The slash keeps a longer name that merely ends in "bank" from matching.
    if (!TextOf(message.requestData, "uri").ends_with("/" + message.path)) return std::nullopt;
    return store.OpenPlayer(playerId);
}

Reply Run(const Endpoint& endpoint, Call call) {
    if (endpoint.access == Endpoint::Access::PLAYER) {
        if (auto signer = Authenticate(call.message, call.store)) call.player.emplace(std::move(*signer));
        if (!call.player) return Reply::Error(UNAUTHORIZED, "The signature is missing or wrong");
    }

    Reply reply = endpoint.handler(call);
    if (reply.IsError()) return reply;
    if (call.openedCatalogue) call.openedCatalogue->Save();
    if (call.player) call.player->Save();
    return reply;
}

}  // namespace

Shelf& Call::Catalogue() {
    // Opened at first use and then kept, so all changes of one call gather in the same shelf and
    // Run saves them once.
    if (!openedCatalogue) openedCatalogue.emplace(store.OpenCatalogue());
    return *openedCatalogue;
}

Endpoint::Endpoint(std::string_view servedMethod, std::string_view servedPath, Handler serve, Access who)
    : method(servedMethod), path(servedPath), handler(serve), access(who) {
    Endpoints().push_back(this);
}

Reply Endpoint::Dispatch(const platform::HttpRequest& request, const Message& message, Store& store) {
    for (const Endpoint* endpoint : Endpoints()) {
        const auto rest = Match(endpoint->path, message.path);
        // A path that matches with another method does not end the search, so GET and POST may
        // share a path. The first match wins, and the order of registration across source files is
        // not fixed, so patterns for the same method should not overlap.
        if (rest && endpoint->method == request.method) return Run(*endpoint, {request, message, *rest, store});
    }
    return Reply::Error(NOT_FOUND, "No such endpoint");
}

}  // namespace local_backend
