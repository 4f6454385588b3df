#include "platform/http_router.h"

#include "platform/guarded_call.h"
#include "platform/reachability.h"
#include "platform/service.h"

namespace platform {
namespace {

constexpr int INTERNAL_SERVER_ERROR = 500;

HttpResponse Answer(const HttpRouter::Handler& handler, const HttpRequest& request) {
    HttpResponse response{.status = INTERNAL_SERVER_ERROR};
    GuardedCall("a local HTTP handler", [&] { response = handler(request); });
    if (std::ssize(response.body) > request.maxBytes) return HttpResponse::Refusal(HttpTransfer::TOO_LARGE);
    return response;
}

}  // namespace

void HttpRouter::Route(std::string baseUrl, Handler handler) {
    m_routes.emplace(m_routes.begin(), std::move(baseUrl), std::move(handler));
}

void HttpRouter::Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) {
    if (!Service<Reachability>().IsReachable()) {
        transfer->Finish(HttpResponse::Failure("the network is unreachable"));
        return;
    }
    for (const auto& [baseUrl, handler] : m_routes) {
        if (!request.url.starts_with(baseUrl)) continue;
        transfer->Finish(Answer(handler, request));
        return;
    }
    m_network->Carry(std::move(request), std::move(transfer));
}

}  // namespace platform
