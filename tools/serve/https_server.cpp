#include "serve/https_server.h"

#include <httplib.h>

#include <csignal>
#include <stdexcept>

namespace serve {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_REQUEST_BYTES = 8 << 20;

void Write(const platform::HttpResponse& answer, httplib::Response& response) {
    const std::string type = platform::FindHeader(answer.headers, "Content-Type").value_or("application/octet-stream");
    if (answer.status == 0) {
        // Promising a byte and then refusing it makes the library close the connection.
        response.set_content_provider(1, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.set_content(answer.body, type);
}

/// The library's default would let a second server share the port and take half of the requests.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

HttpsServer::HttpsServer(const Identity& identity, int port, Handler handler)
    : m_server(std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get())), m_port(port) {
    // A client that hangs up must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    m_server->set_socket_options(ReuseAddressOnly);
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_timeout(1);
    m_server->set_payload_max_length(MAX_REQUEST_BYTES);

    const httplib::Server::Handler relay = [this, handler](const httplib::Request& request,
                                                           httplib::Response& response) {
        Write(handler({.method = request.method,
                       .url = BaseUrl() + request.target.substr(1),
                       .headers = {request.headers.begin(), request.headers.end()},
                       .body = request.body}),
              response);
    };
    m_server->Get(".*", relay).Post(".*", relay).Put(".*", relay);

    if (port == 0) m_port = m_server->bind_to_any_port(LOOPBACK);
    const bool isBound = port == 0 ? m_port > 0 : m_server->bind_to_port(LOOPBACK, port);
    if (!isBound) throw std::runtime_error("cannot listen on port " + std::to_string(port));

    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // Stopping has no effect until it runs.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    m_server->stop();
    m_listener.join();
}

std::string HttpsServer::BaseUrl() const {
    return "https://" + std::string(LOOPBACK) + ":" + std::to_string(m_port) + "/";
}

}  // namespace serve
