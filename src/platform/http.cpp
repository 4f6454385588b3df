/*
 * Checks a request before it is carried and brings every transfer to a single end. Send hands a
 * faulty request straight to Finish and passes a sound one to Carry, whose carrier reports
 * progress and then calls Finish. Finish may run on any thread, so it leaves the response, the
 * done flag and the callback to a posted completion.
 */
#include "platform/http.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>

#include "platform/completions.h"
#include "platform/url.h"

namespace platform {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

bool BreaksLine(std::string_view text) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::optional<std::string> FaultOf(const HttpRequest& request) {
    if (!IsWebUrl(request.url)) return "not an http or https URL";
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    if (request.method.empty() || !std::ranges::all_of(request.method, isCapital)) return "not an HTTP method";
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return "a header holds a line break";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [candidate, value] : headers) {
        if (candidate.size() == name.size() && strncasecmp(candidate.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

float HttpTransfer::Progress() const {
    if (m_done) return 1;
    // Read once, since the carrier may change it between the test and the division. 512 of 2048
    // bytes give 0.25, and an unannounced length gives 0 until done.
    const std::int64_t expected = m_expectedBytes;
    return expected > 0 ? std::min(static_cast<float>(m_receivedBytes) / static_cast<float>(expected), 1.0f) : 0;
}

void HttpTransfer::ReportProgress(std::int64_t receivedBytes, std::int64_t expectedBytes) {
    m_receivedBytes = receivedBytes;
    m_expectedBytes = expectedBytes;
}

void HttpTransfer::Finish(HttpResponse response) {
    // The exchange lets one caller through when an abort races with the answer.
    if (m_ended.exchange(true)) return;
    // With status 0 the count last reported stays.
    if (response.status != 0) m_receivedBytes = std::ssize(response.body);
    if (response.status >= FIRST_ERROR_STATUS && !response.error) {
        response.error = fmt::format("HTTP status {}", response.status);
    }
    // Capturing the shared pointer keeps the transfer alive until its callback has run, even if
    // the caller let go of it.
    Completions::Post([self = shared_from_this(), response = std::move(response)]() mutable {
        self->m_response = std::move(response);
        self->m_done = true;
        // The callback may hold the transfer, so it must not outlast its call.
        if (const Callback finished = std::exchange(self->m_finished, {})) finished(self->m_response);
    });
}

std::shared_ptr<HttpTransfer> Http::Send(HttpRequest request, HttpTransfer::Callback finished) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(finished));
    if (std::optional<std::string> fault = FaultOf(request)) {
        transfer->Finish(HttpResponse::Refusal(std::move(*fault)));
    } else {
        Carry(std::move(request), transfer);
    }
    return transfer;
}

}  // namespace platform
