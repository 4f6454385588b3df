#pragma once

#include <curl/curl.h>

#include <array>

#include "platform/http.h"

namespace platform {

/// One request as a curl handle, and the answer as it comes in.
class CurlExchange {
public:
    CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer, const std::string& caFile);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    CURL* Handle() const { return m_handle; }
    bool HasEnded() const { return m_transfer->HasEnded(); }
    void Finish(CURLcode result);

private:
    static std::size_t ReceiveBody(const char* bytes, std::size_t size, std::size_t count, void* exchange);

    void SetMethodAndBody();
    void SetHeaders();
    std::string ErrorText(CURLcode result) const;

    HttpRequest m_request;
    std::shared_ptr<HttpTransfer> m_transfer;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_body;
    std::array<char, CURL_ERROR_SIZE> m_error{};
    bool m_tooLarge = false;
};

}  // namespace platform
