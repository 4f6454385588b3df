#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "local_backend/message.h"
#include "local_backend/store.h"

// All that a file in endpoints/ needs.
namespace local_backend {

enum Status {
    OK = 200,
    CREATED = 201,
    UPDATED = 203,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    INTERNAL_ERROR = 500,
};

/// An answer in the making.
class Reply {
public:
    /// A success, without records so far.
    explicit Reply(Status code = OK);
    static Reply Error(Status status, std::string_view message);
    /// Exactly this response, for what is not part of the signed protocol.
    static Reply Raw(platform::HttpResponse response);

    /// Both take a record from a Shelf or a Player, and pass over null.
    Reply& Hit(const Json& record);
    Reply& Helper(const Json& record);
    Json& Resources() { return m_resources; }

    bool IsError() const;
    platform::HttpResponse ToResponse(std::int64_t now) const;

private:
    Status m_code;
    Json m_resources;
    std::optional<platform::HttpResponse> m_raw;
};

/// One request that has passed its endpoint's access check. What it changes is saved unless the reply is an error.
struct Call {
    /// The records that every player gets. Their ids must be unique across types, so start each with its type's name.
    Shelf& Catalogue();

    const platform::HttpRequest& request;
    const Message& message;
    /// What the "*" of the endpoint's path stood for.
    std::string rest;
    Store& store;
    /// Who signed the request; always there for Access::PLAYER.
    std::optional<Player> player;
    std::optional<Shelf> openedCatalogue;
};

/// Defining one at namespace scope serves it:
///
///     const Endpoint GET_BANK("GET", "bank", &GetBank);
struct Endpoint {
    enum class Access {
        /// Only with the signature of a player.
        PLAYER,
        ANYONE,
    };
    using Handler = Reply (*)(Call& call);

    /// `servedPath` may end in "*", which stands for any rest.
    Endpoint(std::string_view servedMethod, std::string_view servedPath, Handler serve, Access who = Access::PLAYER);

    /// Finds the request's endpoint, checks its access and runs it.
    static Reply Dispatch(const platform::HttpRequest& request, const Message& message, Store& store);

    std::string_view method;
    std::string_view path;
    Handler handler;
    Access access;
};

}  // namespace local_backend
