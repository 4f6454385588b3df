#include "backend/client/server.h"
#include "backend/http/http_request.h"
#include "backend/json/json.h"
#include "core/utils/application.h"
#include "core/utils/digests.h"
#include "core/utils/encoding.h"

using namespace VNCore;
using namespace VNCore::Utils;

// What a request looks like on the wire.
namespace VNServer::Server {

namespace {

constexpr const char* GAME_ID = "parade";

/// Ids come from the backend, and none may add a path segment or a query.
std::string EscapeId(std::string_view id) {
    return EscapeMailField(id);
}

}  // namespace

std::string Server::CreateAuthURLPrefix(std::string_view endpoint, std::string_view serverObject,
                                        std::string_view action) const {
    std::string prefix = m_baseURI;
    prefix += endpoint;
    if (!serverObject.empty()) prefix.append("/").append(EscapeId(serverObject));
    if (!action.empty()) prefix.append("/").append(action);
    return prefix;
}

std::string Server::UriOf(const Request& request) const {
    if (!IsTolvaRequest(request)) return request.urlOverride;
    return CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action);
}

Table Server::CreateAuthPayload(Request& request, const std::string& uri) const {
    request.requestData.uri = uri;
    const std::string requestData = request.requestData.GetJson();
    if (request.requestHash.empty() && !m_authDetails.authCreationKey.empty()) {
        request.requestHash = Crypto::GetHMAC(m_authDetails.authCreationKey, requestData);
    }

    Table payload{{"install_id", m_authDetails.authInstallId},
                  {"game_id", GAME_ID},
                  {"game_edition_id", m_authDetails.authGameEditionId},
                  {"game_edition_version", Application::GetApplicationVersion()},
                  {"auth_resource_variant", m_authDetails.authResourceVariant},
                  {"utc_offset", request.utcOffset},
                  {"request_data", requestData}};
    if (!request.requestHash.empty()) payload.Set("request_data_hash", request.requestHash);
    if (!m_authDetails.authPlayerId.empty()) payload.Set("auth_player_id", m_authDetails.authPlayerId);
    return payload;
}

std::string Server::SerializePayload(const Table& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        const auto* text = value.As<std::string>();
        if (!query.empty()) query += '&';
        query += EscapeUrl(key) + '=' + EscapeUrl(text ? *text : Json::Encode(value));
    }
    return query;
}

std::shared_ptr<HTTP::Request> Server::CreateExchange(QueueItem& item) const {
    Request& request = item.request;
    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    const std::string method = request.doHeadRequest ? "HEAD" : request.method;
    item.uri = UriOf(request);

    std::string body = request.requestData.argsString;
    if (IsTolvaRequest(request)) {
        const bool wasSigned = !request.requestHash.empty();
        Table payload = CreateAuthPayload(request, item.uri);
        if (!wasSigned && !request.requestHash.empty()) item.signedKeyGeneration = m_authDetails.keyGeneration;
        for (const auto& [key, value] : request.unAuthPayload) payload.Set(key, value);

        if (!hasBody) {
            item.uri += '?' + SerializePayload(payload);
        } else {
            if (!m_authDetails.authPlayerId.empty())
                item.uri += "?auth_player_id=" + EscapeId(m_authDetails.authPlayerId);
            if (body.empty()) body = Json::Encode(payload);
        }
    }

    if (!hasBody || body.empty()) return std::make_shared<HTTP::Request>(method, item.uri);
    return std::make_shared<HTTP::Request>(method, item.uri, std::move(body));
}

}  // namespace VNServer::Server
