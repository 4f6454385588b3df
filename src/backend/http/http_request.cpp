#include "backend/http/http_request.h"

#include "backend/http/response_callback_dispatcher.h"
#include "backend/json/json.h"
#include "engine/base/strings.h"
#include "platform/http.h"
#include "platform/service.h"

using namespace engine;

namespace HTTP {

namespace {

std::string Normalised(std::string_view name) {
    return ToLower(Trim(name));
}

/// Keeps a request alive until its exchange is done, then hands it to the dispatcher.
class ResponseAsyncHandler {
public:
    explicit ResponseAsyncHandler(std::shared_ptr<Request> request) : m_request(std::move(request)) {}

    void operator()(platform::HttpResponse& received) const {
        m_request->response->status = received.status;
        m_request->response->Text = std::move(received.body);
        m_request->response->message = received.error;
        m_request->response->isFinal = received.isFinal;
        ResponseCallbackDispatcher::Singleton().Enqueue(m_request);
    }

private:
    std::shared_ptr<Request> m_request;
};

}  // namespace

void Headers::AddHeader(std::string_view name, std::string_view value) {
    GetHeaders(name).emplace_back(Trim(value));
}

void Headers::SetHeader(std::string_view name, std::string_view value) {
    GetHeaders(name) = {std::string(Trim(value))};
}

std::string Headers::GetHeader(std::string_view name) const {
    const std::string wanted = Normalised(name);
    for (const auto& [known, values] : m_headers) {
        if (known == wanted && !values.empty()) return values.front();
    }
    return "";
}

std::vector<std::string> Headers::GetHeaders() const {
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) lines.emplace_back(name).append(": ").append(value);
    }
    return lines;
}

std::vector<std::string>& Headers::GetHeaders(std::string_view name) {
    const std::string wanted = Normalised(name);
    for (auto& [known, values] : m_headers) {
        if (known == wanted) return values;
    }
    return m_headers.emplace_back(wanted, std::vector<std::string>()).second;
}

Request::Request(std::string httpMethod, std::string url, bool allowCache)
    : method(std::move(httpMethod)), uri(std::move(url)), useCache(allowCache) {}

Request::Request(std::string httpMethod, std::string url, const VNCore::Table& data)
    : Request(std::move(httpMethod), std::move(url), VNServer::Json::Encode(data)) {}

Request::Request(std::string httpMethod, std::string url, std::string data)
    : method(std::move(httpMethod)), uri(std::move(url)), m_bodyRaw(std::move(data)) {
    AddHeader("Content-Type", "application/json");
}

void Request::Send(Callback callback) {
    completedCallback = std::move(callback);
    response.emplace();

    // Every request to the backend is signed, so none follows a redirect to another host.
    platform::HttpRequest outgoing{.method = method, .url = uri, .body = m_bodyRaw, .keepToHost = true};
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) outgoing.headers.emplace_back(name, value);
    }
    ResponseCallbackDispatcher::Init();
    platform::Service<platform::Http>().Send(std::move(outgoing), ResponseAsyncHandler(shared_from_this()));
}

}  // namespace HTTP
