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

    HttpRequest m_request;
    std::shared_ptr<HttpTransfer> m_transfer;
    TlsWarnings& m_tlsWarnings;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_body;
    std::array<char, CURL_ERROR_SIZE> m_error{};
    bool m_tooLarge = false;
    /// The status of the answer whose headers are coming in.
    int m_receivingStatus = 0;
    bool m_followsRedirects = false;
    std::optional<std::string> m_refusedRedirect;
};

}  // namespace platform
