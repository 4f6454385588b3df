#include "support/loopback_peer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <fstream>
#include <stdexcept>

namespace test {

int LoopbackPeer::FreePort() {
    const serve::Identity authority = serve::Identity::MakeAuthority();
    return serve::HttpsServer(authority.Issue(serve::HttpsServer::LOOPBACK_NAMES), 0, {}).Port();
}

LoopbackPeer::LoopbackPeer(int port, const std::string& folder, Handler handler, bool trusted)
    : m_authorityFile(folder + "/peer-authority.pem") {
    const serve::Identity authority = serve::Identity::MakeAuthority();
    const serve::Identity signer = trusted ? authority : serve::Identity::MakeAuthority();
    std::ofstream(m_authorityFile) << authority.CertificatePem();
    m_server = std::make_unique<serve::HttpsServer>(
        signer.Issue(serve::HttpsServer::LOOPBACK_NAMES), port,
        [this, handler = std::move(handler)](const platform::HttpRequest& request) {
            {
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
