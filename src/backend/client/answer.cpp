/*
 * Turns the body text into tables; DecodeResponse reads what DecodeBody left in `body`.
 */
#include "backend/client/answer.h"

#include "backend/json/json.h"
#include "backend/model/reading.h"

using namespace VNCore;

namespace VNServer::Server {

void Answer::DecodeBody() {
    body = Json::TableOrEmpty(Json::Decode(bodyText));
    bodyText = std::string();
}

bool Answer::HasResponse() const {
    // A body with a "message" counts as having no response, even when a "response" text stands
    // beside it.
    return !body.Contains("message") && body.Get("response").Is<std::string>();
}

void Answer::DecodeResponse() {
    response = Json::TableOrEmpty(Json::Decode(EntryOf<std::string>(body, "response")));
    body.Remove("response");
}

}  // namespace VNServer::Server
