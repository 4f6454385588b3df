#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VNCore {
class Table;
}

namespace HTTP {

/// Header names, trimmed and in lower case, each with its values. Both keep the order in which they were added.
class Headers {
public:
    void AddHeader(std::string_view name, std::string_view value);
    void SetHeader(std::string_view name, std::string_view value);
    /// The first value, or "".
    std::string GetHeader(std::string_view name) const;
    /// One "name: value" for each value.
    std::vector<std::string> GetHeaders() const;
    /// Created empty when absent.
    std::vector<std::string>& GetHeaders(std::string_view name);

protected:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_headers;
};

/// What came back.
struct Response : Headers {
    /// 0 when no HTTP answer was received.
    int status = 0;
    std::string Text;
    /// The client's error text, for a network error or an error status.
    std::optional<std::string> message;
    /// Whether sending the request again would end the same way, as when the answer was too large.
    bool isFinal = false;
};

/// The epoch milliseconds of its Date header; none when it has none in the standard form.
std::optional<std::int64_t> DateOf(const Response& response);

/// One exchange over the platform's HTTP client. It is sent once, and must be owned by a shared_ptr.
class Request : public Headers, public std::enable_shared_from_this<Request> {
public:
    using Callback = std::function<void(const std::shared_ptr<Request>&)>;

    Request(std::string httpMethod, std::string url, bool allowCache = false);
    /// These two send `data` as a JSON body.
    Request(std::string httpMethod, std::string url, const VNCore::Table& data);
    Request(std::string httpMethod, std::string url, std::string data);
    /// Stops a literal from being taken for `allowCache`.
    Request(std::string httpMethod, std::string url, const char* data) = delete;

    /// The callback runs on the main thread, in a later frame.
    void Send(Callback callback);

    std::string method;
    std::string uri;
    bool useCache = false;
    /// Present from the moment of sending.
    std::optional<Response> response;
    Callback completedCallback;

private:
    std::string m_bodyRaw;
};

}  // namespace HTTP
