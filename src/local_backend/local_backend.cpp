/*
 * Turns a request into an answer and remembers the exchange. Handle parses the request, asks
 * TakeScripted for a prepared answer, otherwise has Serve dispatch it to an endpoint, and then
 * records the request with its status. One mutex guards the scripts, the store and the record, so
 * requests are handled one after another.
 */
#include "local_backend/local_backend.h"

#include <algorithm>

#include "local_backend/endpoint.h"
#include "platform/log.h"

using namespace platform;

namespace local_backend {

namespace {

constexpr std::size_t MOST_EXCHANGES_KEPT = 1000;
/// A few hundred of the usual requests; a long game sends thousands.
constexpr std::size_t MOST_BYTES_KEPT = 256 << 10;

std::size_t BytesOf(const LocalBackend::Exchange& exchange) {
    return exchange.request.url.size() + exchange.request.body.size() + exchange.payload.size() + exchange.args.size();
}

// An exception from an endpoint ends here as an error answer and a log line, so it does not reach
// the caller of Handle.
HttpResponse Serve(const HttpRequest& request, const Message& message, Store& store) {
    try {
        return Endpoint::Dispatch(request, message, store).ToResponse(store.Now());
    } catch (const std::exception& error) {
        Log::Warning("the local backend failed at {}: {}", message.path, error.what());
        return Reply::Error(INTERNAL_ERROR, "Internal error").ToResponse(store.Now());
    }
}

}  // namespace

LocalBackend::LocalBackend(Files& files, const Clock& clock, std::string folder)
    : m_store(std::make_unique<Store>(files, clock, std::move(folder))) {}

// Defined here because the header only declares Store, and destroying the unique_ptr needs the
// complete type.
LocalBackend::~LocalBackend() = default;

HttpResponse LocalBackend::Handle(const HttpRequest& request) {
    const std::lock_guard lock(m_lock);
    const Message message(request);

    // Scripts come first: a scripted request runs no endpoint and so changes no player.
    std::optional<HttpResponse> response = TakeScripted(message.path);
    if (!response) response = Serve(request, message, *m_store);
    if (response->status == 0) response->error = "the connection was lost";
    if (response->status >= BAD_REQUEST) response->error = "HTTP status " + std::to_string(response->status);

    m_received.push_back({request, message.path, ToText(message.payload), ToText(message.args), response->status});
    m_receivedBytes += BytesOf(m_received.back());
    // The size is subtracted before the pop, which keeps the total equal to the sum over the
    // queue. The newest exchange stays even when it alone is over the limit, such as one with a
    // 300,000-byte body against 262,144.
    while (m_received.size() > 1 && (m_received.size() > MOST_EXCHANGES_KEPT || m_receivedBytes > MOST_BYTES_KEPT)) {
        m_receivedBytes -= BytesOf(m_received.front());
        m_received.pop_front();
    }
    return *response;
}

void LocalBackend::Script(std::string pathPrefix, int status, std::string body, int times) {
    const std::lock_guard lock(m_lock);
    m_scripts.push_back({std::move(pathPrefix), {.status = status, .body = std::move(body)}, std::nullopt, times});
}

void LocalBackend::ScriptResources(std::string pathPrefix, std::string_view resources, int times) {
    const std::lock_guard lock(m_lock);
    m_scripts.push_back({std::move(pathPrefix), {}, std::string(resources), times});
}

void LocalBackend::ClearScripts() {
    const std::lock_guard lock(m_lock);
    m_scripts.clear();
}

std::vector<LocalBackend::Exchange> LocalBackend::Received(std::string_view pathPrefix) const {
    const std::lock_guard lock(m_lock);
    std::vector<Exchange> exchanges;
    for (const Exchange& exchange : m_received) {
        if (exchange.path.starts_with(pathPrefix)) exchanges.push_back(exchange);
    }
    return exchanges;
}

// Handle calls this with m_lock held; locking it again here would deadlock.
std::optional<HttpResponse> LocalBackend::TakeScripted(std::string_view path) {
    // Scripts are appended, so the first match is the oldest. Used-up ones stay in the list with 0
    // times left and are passed over.
    const auto script = std::ranges::find_if(m_scripts, [path](const ScriptedAnswer& candidate) {
        return candidate.timesLeft != 0 && path.starts_with(candidate.pathPrefix);
    });
    if (script == m_scripts.end()) return std::nullopt;

    // A count of 2 goes to 1 and then 0, while ALWAYS, being -1, is not counted down.
    if (script->timesLeft > 0) --script->timesLeft;
    if (!script->resources) return script->response;
    Reply reply;
    // Replaces the default members too, so a script has to bring its own "hits" or "order" if the
    // answer needs them.
    reply.Resources() = ParseObject(*script->resources);
    return reply.ToResponse(m_store->Now());
}

}  // namespace local_backend
