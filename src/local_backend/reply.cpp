/*
 * Holds an answer either as resources, gathered through Hit and Helper, or as a finished raw
 * response. ToResponse sends a raw one unchanged and ignores the resources; otherwise it wraps
 * them with the status and the time.
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

platform::HttpResponse JsonResponse(int status, const Json& body) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = ToText(body)};
}

}  // namespace

Reply::Reply(Status code)
    : m_code(code),
      m_resources{{"hits", Json::object()}, {"order", Json::array()}, {"helper_objects", Json::object()}} {}

Reply Reply::Error(Status status, std::string_view message) {
    return Raw(JsonResponse(status, {{"message", message}, {"status", static_cast<int>(status)}}));
}

Reply Reply::Raw(platform::HttpResponse response) {
    Reply reply;
    reply.m_raw = std::move(response);
    return reply;
}

Reply& Reply::Hit(const Json& record) {
    // Null is skipped, so a caller can pass on the result of a lookup that found nothing.
    if (record.is_null()) return *this;
    const std::string id = TextOf(record, "object_id");
    m_resources["hits"][id] = record;
    // Adding the same id twice replaces the record but lists the id twice.
    m_resources["order"].push_back(id);
    return *this;
}

Reply& Reply::Helper(const Json& record) {
    if (!record.is_null()) m_resources["helper_objects"][TextOf(record, "object_id")] = record;
    return *this;
}

bool Reply::IsError() const {
    return m_raw && m_raw->status >= BAD_REQUEST;
}

platform::HttpResponse Reply::ToResponse(std::int64_t now) const {
    if (m_raw) return *m_raw;
    const Json status{{"code", static_cast<int>(m_code)}, {"message", "ok"}};
    const Json response{{"status", status}, {"resources", m_resources}, {"time", now}};
    // The HTTP status is OK even for a code such as CREATED, which travels inside. The inner
    // response is embedded as a JSON text, so a reader has to parse twice.
    return JsonResponse(OK, {{"response", ToText(response)}});
}

}  // namespace local_backend
