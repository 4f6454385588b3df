/*
 * Gives tests servers on the loopback network and a way to ask them afterwards what came in.
 * LoopbackPeer stores each request under its lock before it hands it to the test's handler, and
 * Received copies out the matches under the same lock. Bystander answers GET, POST and PUT on any
 * path alike and only counts them. Server threads write these records while the test's thread
 * reads them.
 */
#include "support/loopback_peer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace test {

HeldPort::HeldPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int yes = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    // Port 0 lets the kernel choose, so getsockname has to follow bind to learn the number. The
    // socket is closed here because no destructor runs for an object whose constructor throws.
    if (m_socket < 0 || setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_socket >= 0) close(m_socket);
        throw std::runtime_error("cannot hold a port on 127.0.0.1");
    }
    m_number = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    close(m_socket);
}

LoopbackPeer::LoopbackPeer(int port, const std::string& folder, Handler handler, bool trusted)
    : m_authorityFile(folder + "/peer-authority.pem") {
    const serve::Identity authority = serve::Identity::MakeAuthority();
    // An untrusted peer is signed by a second authority while the file still holds the first one's
    // certificate, so a client that checks against the file rejects it.
    const serve::Identity signer = trusted ? authority : serve::Identity::MakeAuthority();
    std::ofstream(m_authorityFile) << authority.CertificatePem();
    m_server = std::make_unique<serve::HttpsServer>(
        signer.Issue(serve::HttpsServer::LOOPBACK_NAMES), port,
        [this, handler = std::move(handler)](const platform::HttpRequest& request) {
            {
                // The lock ends before the handler runs, so a slow handler does not hold up other
                // requests or Received.
                const std::lock_guard held(m_lock);
                m_received.push_back(request);
            }
            return handler(request);
        });
}

LoopbackPeer::~LoopbackPeer() {
    m_server.reset();
}

std::vector<platform::HttpRequest> LoopbackPeer::Received(std::string_view part) const {
    const std::lock_guard held(m_lock);
    std::vector<platform::HttpRequest> found;
    for (const platform::HttpRequest& request : m_received) {
        if (request.url.find(part) != std::string::npos) found.push_back(request);
    }
    return found;
}

Bystander::Bystander() : m_server(std::make_unique<httplib::Server>()) {
    m_server->set_tcp_nodelay(true).set_keep_alive_timeout(1);
    const httplib::Server::Handler count = [this](const httplib::Request&, httplib::Response& response) {
        ++m_received;
        response.set_content("{}", "application/json");
    };
    m_server->Get(".*", count).Post(".*", count).Put(".*", count);
    m_port = m_server->bind_to_any_port("127.0.0.2");
    if (m_port <= 0) throw std::runtime_error("cannot listen on 127.0.0.2");
    // The loop below waits for the listener to run, since a stop() that came earlier could be
    // missed and the join would then not end.
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

Bystander::~Bystander() {
    m_server->stop();
    m_listener.join();
}

std::string Bystander::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.2:{}/{}", m_port, path);
}

}  // namespace test
