#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, in any case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    /// http or https; anything else fails, also after a redirect.
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole transfer.
    double timeoutSeconds = 30;
    /// A longer answer fails.
    std::int64_t maxBytes = 16 << 20;
    /// Whether a redirect must stay on the host and port of `url`, as a signed request's must. No redirect ever leads
    /// from https to http.
    bool keepToHost = false;
};

struct HttpResponse {
    /// 0 when no whole HTTP answer came.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Set for a network error, a time-out, an abort and a status from 400 up.
    std::optional<std::string> error;
    /// Whether sending the same request again would end the same way: the request was refused before it left, its
    /// answer was too large, or a redirect was refused.
    bool isFinal = false;

    static HttpResponse Failure(std::string why) { return {.error = std::move(why)}; }
    static HttpResponse Refusal(std::string why) { return {.error = std::move(why), .isFinal = true}; }
};

/// One exchange under way. Poll it, or wait for its callback; letting go of it does not stop it.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    /// It may take what it needs out of the response, so that a large body is not copied; Response() then holds the
    /// rest.
    using Callback = std::function<void(HttpResponse&)>;

    static constexpr const char* ABORTED = "aborted";
    static constexpr const char* TIMED_OUT = "timeout";
    static constexpr const char* TOO_LARGE = "the answer is too large";
    static constexpr const char* REDIRECT_REFUSED = "a redirect was refused";

    explicit HttpTransfer(Callback finished) : m_finished(std::move(finished)) {}

    /// Turns true on the main thread at the start of a frame, just before the callback; never inside Send or Abort.
    bool IsDone() const { return m_done; }
    /// Empty until done.
    const HttpResponse& Response() const { return m_response; }
    std::int64_t ReceivedBytes() const { return m_receivedBytes; }
    /// The length that the server announced; 0 while there is none.
    std::int64_t ExpectedBytes() const { return m_expectedBytes; }
    /// From 0 to 1.
    float Progress() const;
    /// Ends it with the error ABORTED, unless it has ended already.
    void Abort() { Finish(HttpResponse::Failure(ABORTED)); }

    /// For whoever carries the transfer, on any thread. Only the first Finish counts.
    void ReportProgress(std::int64_t receivedBytes, std::int64_t expectedBytes);
    void Finish(HttpResponse response);
    bool HasEnded() const { return m_ended; }

private:
    Callback m_finished;
    HttpResponse m_response;
    std::atomic<std::int64_t> m_receivedBytes = 0;
    std::atomic<std::int64_t> m_expectedBytes = 0;
    std::atomic<bool> m_ended = false;
    bool m_done = false;
};

/// The HTTP client. It never blocks, and its callbacks run on the main thread in the order the transfers finished.
class Http {
public:
    virtual ~Http() = default;

    /// Main thread only.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, HttpTransfer::Callback finished = {});

    /// Carries `transfer` until it has ended.
    virtual void Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) = 0;
    /// Blocks until no transfer is on the wire, or gives false after `seconds`. For stepped runs and the exit.
    virtual bool WaitUntilIdle(double /*seconds*/) { return true; }
};

}  // namespace platform
