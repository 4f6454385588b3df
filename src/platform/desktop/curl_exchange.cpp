#include "platform/desktop/curl_exchange.h"

#include <algorithm>

#include "platform/url.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr double MAX_TIMEOUT_MILLISECONDS = 24 * 3600 * 1000;

// To curl, 0 would mean no limit.
long TimeoutMilliseconds(double seconds) {
    const double milliseconds = seconds * 1000;
    return milliseconds > 1 ? static_cast<long>(std::min(milliseconds, MAX_TIMEOUT_MILLISECONDS)) : 1;
}

}  // namespace

CurlExchange::CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer, const std::string& caFile)
    : m_request(std::move(request)), m_transfer(std::move(transfer)) {
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(m_request.timeoutSeconds));
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBytes));
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a transfer waits for its name look-up.
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_error.data());
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &CurlExchange::ReceiveBody);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    // This replaces the system's bundle, but its folder of certificates is still searched.
    if (!caFile.empty()) curl_easy_setopt(m_handle, CURLOPT_CAINFO, caFile.c_str());
    if (IsLoopbackUrl(m_request.url)) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    SetMethodAndBody();
    SetHeaders();
}

CurlExchange::~CurlExchange() {
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void CurlExchange::SetMethodAndBody() {
    if (m_request.method == "GET" || m_request.method == "HEAD") {
        // Only these follow redirects: a signed body must not be handed on to another host.
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        if (m_request.method == "HEAD") curl_easy_setopt(m_handle, CURLOPT_NOBODY, 1L);
        return;
    }
    curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
    curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.data());
}

void CurlExchange::SetHeaders() {
    // A name with nothing after its colon switches curl's own header off; "name;" sends an empty one.
    m_headers = curl_slist_append(m_headers, "Expect:");
    for (const auto& [name, value] : m_request.headers) {
        std::string line = name;
        line.append(value.empty() ? ";" : ": ").append(value);
        m_headers = curl_slist_append(m_headers, line.c_str());
    }
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

std::size_t CurlExchange::ReceiveBody(const char* bytes, std::size_t size, std::size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    self.m_body.append(bytes, size * count);
    self.m_tooLarge = std::ssize(self.m_body) > self.m_request.maxBytes;

    curl_off_t announced = 0;
    curl_easy_getinfo(self.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    self.m_transfer->ReportProgress(std::ssize(self.m_body), std::max<curl_off_t>(announced, 0));
    return self.m_tooLarge ? 0 : size * count;
}

std::string CurlExchange::ErrorText(CURLcode result) const {
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpTransfer::TOO_LARGE;
    if (result == CURLE_OPERATION_TIMEDOUT) return HttpTransfer::TIMED_OUT;
    return m_error.front() != '\0' ? m_error.data() : curl_easy_strerror(result);
}

void CurlExchange::Finish(CURLcode result) {
    if (result != CURLE_OK) {
        m_transfer->Finish(HttpResponse::Failure(ErrorText(result)));
        return;
    }
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(m_body)};
    constexpr int LAST_REQUEST = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(m_handle, CURLH_HEADER, LAST_REQUEST, header)) != nullptr) {
        response.headers.emplace_back(header->name, header->value);
    }
    m_transfer->Finish(std::move(response));
}

}  // namespace platform
