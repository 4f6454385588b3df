#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "serve/https_server.h"

namespace httplib {
class Server;
}

namespace test {

/// A port on 127.0.0.1 that stays out of every other process's reach while it lives, so that every run of a test can
/// listen on the same: it is bound, as a server's with SO_REUSEADDR, but not listened on.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int Number() const { return m_number; }

private:
    int m_socket = -1;
    int m_number = 0;
};

/// A backend behind real HTTPS on 127.0.0.1, with a certificate authority of its own, that keeps what it received.
/// Made inside the process that plays against it; its handler runs on the server's threads.
class LoopbackPeer {
public:
    using Handler = serve::HttpsServer::Handler;

    /// Writes the authority's certificate into `folder`. A `trusted` peer's certificate is issued by that authority;
    /// another is signed by one that nobody trusts.
    LoopbackPeer(int port, const std::string& folder, Handler handler, bool trusted = true);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    std::string BaseUrl() const { return m_server->BaseUrl(); }
    const std::string& AuthorityFile() const { return m_authorityFile; }
    /// The requests whose path and query contain `part`, with their Host headers.
    std::vector<platform::HttpRequest> Received(std::string_view part = "") const;

private:
    std::string m_authorityFile;
    mutable std::mutex m_lock;
    std::vector<platform::HttpRequest> m_received;
    std::unique_ptr<serve::HttpsServer> m_server;
};

/// A plain HTTP listener on 127.0.0.2, another address than the peer's, that answers nothing but counts.
class Bystander {
public:
    Bystander();
    ~Bystander();
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    /// With the path and query that follow.
    std::string Url(std::string_view path) const;
    int Received() const { return m_received; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::atomic<int> m_received = 0;
    std::thread m_listener;
};

}  // namespace test
