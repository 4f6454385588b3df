#pragma once

#include "platform/http.h"

namespace platform {

/// The application's Http: a request below a routed base URL is answered in this process, any other goes to the
/// network. While Reachability says no, every request fails.
class HttpRouter final : public Http {
public:
    /// Runs on the main thread, inside Send; its answer arrives in the next frame.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpRouter(std::shared_ptr<Http> network) : m_network(std::move(network)) {}

    /// `baseUrl` ends in "/". The newest matching route wins.
    void Route(std::string baseUrl, Handler handler);

    void Carry(HttpRequest request, std::shared_ptr<HttpTransfer> transfer) override;
    bool WaitUntilIdle(double seconds) override { return m_network->WaitUntilIdle(seconds); }

private:
    std::shared_ptr<Http> m_network;
    std::vector<std::pair<std::string, Handler>> m_routes;
};

}  // namespace platform
