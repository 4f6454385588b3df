#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/http.h"
#include "serve/certificates.h"

namespace httplib {
class SSLServer;
}

namespace serve {

/// Puts a handler behind HTTPS on the loopback interface, for as long as it lives.
class HttpsServer {
public:
    /// The names that a certificate needs for BaseUrl.
    static constexpr const char* LOOPBACK_NAMES = "DNS:localhost,IP:127.0.0.1";

    /// Runs on the server's own threads. An answer with status 0 breaks the connection.
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen.
    HttpsServer(const Identity& identity, int port, Handler handler);
    ~HttpsServer();

    int Port() const { return m_port; }
    std::string BaseUrl() const;

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port;
    std::thread m_listener;
};

}  // namespace serve
