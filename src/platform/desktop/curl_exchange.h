#pragma once

#include <curl/curl.h>

#include <array>
#include <optional>

#include "platform/desktop/curl_tls_warnings.h"
#include "platform/http.h"

namespace platform {

/// One request as a curl handle, and the answer as it comes in.
class CurlExchange {
public:
    /// What the bodies of all answers under way may hold together, whatever each may hold alone: answers that come as
    /// bombs, or without end, would otherwise take that much each at once.
    static constexpr std::int64_t MOST_HELD_BYTES = std::int64_t{32} << 20;
    /// What they hold now.
    static std::int64_t HeldBytes();

    CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer, const std::string& caFile,
                 TlsWarnings& tlsWarnings);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    CURL* Handle() const { return m_handle; }
    bool HasEnded() const { return m_transfer->HasEnded(); }
    void Finish(CURLcode result);

private:
    static std::size_t ReceiveBody(const char* bytes, std::size_t size, std::size_t count, void* exchange);
    static std::size_t ReceiveHeader(const char* bytes, std::size_t size, std::size_t count, void* exchange);
    /// Why the redirect to `location`, as a header of the answer being received, may not be followed; none if it may.
    std::optional<std::string> RefusalOfRedirect(const std::string& location) const;

    void SetMethodAndBody();
    void SetHeaders();
    std::string ErrorText(CURLcode result) const;
    /// Makes room for `more` bytes of body; false when the limit of this answer, or of all together, leaves none.
    bool Hold(std::size_t more);
    void ReleaseBody();

    HttpRequest m_request;
    std::shared_ptr<HttpTransfer> m_transfer;
    TlsWarnings& m_tlsWarnings;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    /// Grown by realloc, which moves the pages of a large block instead of copying them, so that a body never needs
    /// room for two copies of itself while it comes.
    struct Body {
        char* bytes = nullptr;
        std::size_t size = 0;
        std::size_t capacity = 0;
    } m_body;
    std::array<char, CURL_ERROR_SIZE> m_error{};
    bool m_tooLarge = false;
    /// The room that the body holds of what the bodies of all transfers under way may hold together.
    std::int64_t m_heldBytes = 0;
    bool m_isPastHeldBytes = false;
    /// The status of the answer whose headers are coming in.
    int m_receivingStatus = 0;
    bool m_followsRedirects = false;
    std::optional<std::string> m_refusedRedirect;
};

}  // namespace platform
