#include "platform/desktop/curl_exchange.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "platform/log.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr double MAX_TIMEOUT_MILLISECONDS = 24 * 3600 * 1000;
std::atomic<std::int64_t> s_heldBytes = 0;

constexpr int FIRST_REDIRECT_STATUS = 300;
constexpr int LAST_REDIRECT_STATUS = 399;

bool IsTlsFailure(CURLcode result) {
    switch (result) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return true;
        default:
            return false;
    }
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

/// The status of a line such as "HTTP/1.1 302 Found", or 0.
int StatusOfLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || line.size() < space + 4) return 0;
    int status = 0;
    for (const char digit : line.substr(space + 1, 3)) {
        if (digit < '0' || digit > '9') return 0;
        status = status * 10 + (digit - '0');
    }
    return status;
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// A part of a URL in lower case, or "" when it has none.
std::string PartOf(const UrlHandle& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return "";
    std::string lowered = Lowered(text);
    curl_free(text);
    return lowered;
}

// To curl, 0 would mean no limit.
long TimeoutMilliseconds(double seconds) {
    const double milliseconds = seconds * 1000;
    return milliseconds > 1 ? static_cast<long>(std::min(milliseconds, MAX_TIMEOUT_MILLISECONDS)) : 1;
}

}  // namespace

void TlsWarnings::Note(const std::string& host, const std::string& reason) {
    const std::lock_guard lock(m_mutex);
    if (m_given.emplace(host, reason).second) Log::Warning("the TLS check of {} failed: {}", host, reason);
}

CurlExchange::CurlExchange(HttpRequest request, std::shared_ptr<HttpTransfer> transfer, const std::string& caFile,
                           TlsWarnings& tlsWarnings)
    : m_request(std::move(request)), m_transfer(std::move(transfer)), m_tlsWarnings(tlsWarnings) {
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // ReceiveHeader says why, but this holds even if it were to miss a redirect.
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(m_request.url) == "https" ? "https" : PROTOCOLS);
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
    curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, &CurlExchange::ReceiveHeader);
    curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, this);
    // This replaces the system's bundle, but its folder of certificates is still searched.
    if (!caFile.empty()) curl_easy_setopt(m_handle, CURLOPT_CAINFO, caFile.c_str());
    if (IsLoopbackUrl(m_request.url)) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    SetMethodAndBody();
    SetHeaders();
}

CurlExchange::~CurlExchange() {
    ReleaseBody();
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void CurlExchange::SetMethodAndBody() {
    if (m_request.method == "GET" || m_request.method == "HEAD") {
        // Only these follow redirects: a signed body must not be handed on to another host.
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        m_followsRedirects = true;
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
    if (!self.Hold(size * count)) {
        self.ReleaseBody();
        return 0;
    }
    std::memcpy(self.m_body.bytes + self.m_body.size, bytes, size * count);
    self.m_body.size += size * count;

    curl_off_t announced = 0;
    curl_easy_getinfo(self.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    self.m_transfer->ReportProgress(static_cast<std::int64_t>(self.m_body.size), std::max<curl_off_t>(announced, 0));
    return size * count;
}

// A body grows at most to its limit, and never by doubling past it. Without a limit for all together, a few answers
// that come as bombs, or without end, would each take their own at once.
bool CurlExchange::Hold(std::size_t more) {
    const std::size_t needed = m_body.size + more;
    if (std::cmp_greater(needed, m_request.maxBytes)) {
        m_tooLarge = true;
        return false;
    }
    if (needed <= m_body.capacity) return true;
    // Doubled, but within the answer's limit and what is left for all together, so that every byte of those can be
    // used.
    const std::int64_t left = std::max<std::int64_t>(MOST_HELD_BYTES - s_heldBytes.load(), 0);
    const std::size_t grown =
        std::max(needed, std::min({2 * m_body.capacity, static_cast<std::size_t>(m_request.maxBytes),
                                   m_body.capacity + static_cast<std::size_t>(left)}));
    const auto added = static_cast<std::int64_t>(grown - m_body.capacity);
    if (s_heldBytes.fetch_add(added) + added > MOST_HELD_BYTES) {
        s_heldBytes -= added;
        m_isPastHeldBytes = true;
        return false;
    }
    m_heldBytes += added;
    char* const bytes = static_cast<char*>(std::realloc(m_body.bytes, grown));
    if (!bytes) return false;
    m_body.bytes = bytes;
    m_body.capacity = grown;
    return true;
}

std::int64_t CurlExchange::HeldBytes() {
    return s_heldBytes.load();
}

void CurlExchange::ReleaseBody() {
    s_heldBytes -= std::exchange(m_heldBytes, 0);
    std::free(std::exchange(m_body, {}).bytes);
}

std::size_t CurlExchange::ReceiveHeader(const char* bytes, std::size_t size, std::size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    const std::string_view line(bytes, size * count);
    const std::size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        self.m_receivingStatus = StatusOfLine(line);
    } else if (self.m_followsRedirects && self.m_receivingStatus >= FIRST_REDIRECT_STATUS &&
               self.m_receivingStatus <= LAST_REDIRECT_STATUS && colon != std::string_view::npos &&
               Lowered(Trimmed(line.substr(0, colon))) == "location") {
        self.m_refusedRedirect = self.RefusalOfRedirect(std::string(Trimmed(line.substr(colon + 1))));
        // Ends the transfer before the redirect is followed.
        if (self.m_refusedRedirect) return 0;
    }
    return size * count;
}

std::optional<std::string> CurlExchange::RefusalOfRedirect(const std::string& location) const {
    const UrlHandle from(curl_url(), &curl_url_cleanup);
    const UrlHandle to(curl_url(), &curl_url_cleanup);
    char* current = nullptr;
    curl_easy_getinfo(m_handle, CURLINFO_EFFECTIVE_URL, &current);
    // Setting the location over the current URL resolves it as a browser would. One that does not parse strictly is
    // refused: curl would follow it all the same, parsed more loosely, to wherever that leads.
    if (curl_url_set(from.get(), CURLUPART_URL, m_request.url.c_str(), 0) != CURLUE_OK || current == nullptr ||
        curl_url_set(to.get(), CURLUPART_URL, current, 0) != CURLUE_OK ||
        curl_url_set(to.get(), CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return fmt::format("{}: its address does not parse", HttpTransfer::REDIRECT_REFUSED);
    }
    const std::string scheme = PartOf(to, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return fmt::format("{}: it leads to the scheme \"{}\"", HttpTransfer::REDIRECT_REFUSED, scheme);
    }
    if (PartOf(from, CURLUPART_SCHEME) == "https" && scheme == "http") {
        return fmt::format("{}: it leads from https to http", HttpTransfer::REDIRECT_REFUSED);
    }
    if (m_request.keepToHost && (PartOf(from, CURLUPART_HOST) != PartOf(to, CURLUPART_HOST) ||
                                 PartOf(from, CURLUPART_PORT) != PartOf(to, CURLUPART_PORT))) {
        return fmt::format("{}: it leads to another host", HttpTransfer::REDIRECT_REFUSED);
    }
    return std::nullopt;
}

std::string CurlExchange::ErrorText(CURLcode result) const {
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpTransfer::TOO_LARGE;
    if (m_isPastHeldBytes) return "the downloads under way hold as much as they may";
    if (result == CURLE_TOO_MANY_REDIRECTS)
        return fmt::format("{}: too many redirects", HttpTransfer::REDIRECT_REFUSED);
    if (result == CURLE_OPERATION_TIMEDOUT) return HttpTransfer::TIMED_OUT;
    return m_error.front() != '\0' ? m_error.data() : curl_easy_strerror(result);
}

void CurlExchange::Finish(CURLcode result) {
    if (m_refusedRedirect) {
        m_transfer->Finish(HttpResponse::Refusal(*m_refusedRedirect));
        return;
    }
    if (result != CURLE_OK) {
        const std::string why = ErrorText(result);
        if (IsTlsFailure(result)) {
            // After a redirect, that is another host than the request's.
            char* reached = nullptr;
            curl_easy_getinfo(m_handle, CURLINFO_EFFECTIVE_URL, &reached);
            m_tlsWarnings.Note(HostOf(reached ? reached : m_request.url), why);
        }
        // A loop of redirects, like an answer that is too large, comes again the same way when sent again.
        const bool isFinal = m_tooLarge || result == CURLE_FILESIZE_EXCEEDED || result == CURLE_TOO_MANY_REDIRECTS;
        m_transfer->Finish(isFinal ? HttpResponse::Refusal(why) : HttpResponse::Failure(why));
        return;
    }
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status),
                          .body = m_body.bytes ? std::string(m_body.bytes, m_body.size) : std::string()};
    ReleaseBody();
    constexpr int LAST_REQUEST = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(m_handle, CURLH_HEADER, LAST_REQUEST, header)) != nullptr) {
        response.headers.emplace_back(header->name, header->value);
    }
    m_transfer->Finish(std::move(response));
}

}  // namespace platform
