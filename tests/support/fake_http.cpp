/*
 * Answers HTTP requests from rules that a test sets, without a network. Carry records each
 * request, then finishes it by the first rule whose text its URL contains; with no match it stays
 * open until the test answers or fails it, or its time-out passes. Answer and Carry both refuse a
 * body larger than the request allows.
 */
#include "support/fake_http.h"

#include <chrono>
#include <thread>

#include "platform/completions.h"

namespace test {

using namespace platform;

void FakeHttp::Exchange::Answer(int status, std::string body) const {
    const bool isTooLarge = std::ssize(body) > request.maxBytes;
    transfer->Finish(isTooLarge ? HttpResponse::Refusal(HttpTransfer::TOO_LARGE)
                                : HttpResponse{.status = status, .body = std::move(body)});
}

void FakeHttp::Exchange::Fail(std::string why) const {
    transfer->Finish(HttpResponse::Failure(std::move(why)));
}

void FakeHttp::On(std::string urlPart, Responder responder) {
    // New rules go to the front because Carry stops at the first match.
    m_rules.emplace(m_rules.begin(), std::move(urlPart), std::move(responder));
}

void FakeHttp::On(std::string urlPart, int status, std::string body) {
    On(std::move(urlPart),
       [status, body = std::move(body)](const HttpRequest&) { return HttpResponse{.status = status, .body = body}; });
}

std::vector<FakeHttp::Exchange> FakeHttp::Sent(std::string_view urlPart) const {
    std::vector<Exchange> found = m_exchanges;
    std::erase_if(found,
                  [&](const Exchange& exchange) { return exchange.request.url.find(urlPart) == std::string::npos; });
    return found;
}

std::vector<FakeHttp::Exchange> FakeHttp::Pending(std::string_view urlPart) const {
    std::vector<Exchange> found = Sent(urlPart);
    std::erase_if(found, [](const Exchange& exchange) { return exchange.transfer->HasEnded(); });
    return found;
}

void FakeHttp::Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
    const Exchange exchange{std::move(request), std::move(transfer)};
    // Recorded before the rules are tried, so Sent also lists requests that a rule answers.
    m_exchanges.push_back(exchange);
    for (const auto& [urlPart, responder] : m_rules) {
        if (exchange.request.url.find(urlPart) == std::string::npos) continue;
        HttpResponse response = responder(exchange.request);
        if (std::ssize(response.body) > exchange.request.maxBytes)
            response = HttpResponse::Refusal(HttpTransfer::TOO_LARGE);
        exchange.transfer->Finish(std::move(response));
        return;
    }
    // The callback keeps its own copy of the exchange, which shares the transfer, so growth of
    // m_exchanges cannot affect it.
    Completions::PostAfter(exchange.request.timeoutSeconds, [exchange] { exchange.Fail(HttpTransfer::TIMED_OUT); });
}

bool FakeHttp::WaitUntilIdle(double seconds) {
    // Unless stalled, this reports idle even with requests pending.
    if (!m_stalled || Pending().empty()) return true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return false;
}

}  // namespace test
