#include "backend/http/http_request.h"

#include <algorithm>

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
        for (const auto& [name, value] : received.headers) m_request->response->AddHeader(name, value);
        ResponseCallbackDispatcher::Singleton().Enqueue(m_request);
    }

private:
    std::shared_ptr<Request> m_request;
};

constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Days from 1970-01-01 to that date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<std::int64_t> DateOf(const Response& response) {
    // "Sun, 06 Nov 1994 08:49:37 GMT"
    const std::string date = response.GetHeader("date");
    const std::vector<std::string_view> parts = Split(date, ' ');
    if (parts.size() != 6 || parts[5] != "GMT") return std::nullopt;
    const auto month = std::ranges::find(MONTHS, parts[2]);
    const std::vector<std::string_view> clock = Split(parts[4], ':');
    const auto day = ParseInteger(parts[1]);
    const auto year = ParseInteger(parts[3]);
    if (month == std::end(MONTHS) || clock.size() != 3 || !day || *day < 1 || *day > 31 || !year || *year < 1970 ||
        *year > 9999) {
        return std::nullopt;
    }
    std::int64_t seconds =
        DaysFromCivil(*year, static_cast<int>(month - std::begin(MONTHS)) + 1, static_cast<int>(*day));
    constexpr int PER_UNIT[] = {24, 60, 60};
    for (std::size_t i = 0; i < clock.size(); ++i) {
        const auto unit = ParseInteger(clock[i]);
        if (!unit || *unit < 0 || *unit >= PER_UNIT[i]) return std::nullopt;
        seconds = seconds * PER_UNIT[i] + *unit;
    }
    return seconds * 1000;
}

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
