/*
 * Runs a ConnectionGate and talks to it as a client talks to an HTTP proxy, over plain sockets.
 * EchoServer stands for the service behind the gate, and its count of connections shows whether
 * the gate really connected, whatever it answered. Ask sends one request and collects the answer.
 * The tests cover the default check, a check given to Start, and the address check by itself.
 */
#include "platform/plug_ins/gate/connection_gate.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>

using namespace platform;
using namespace testing;

namespace {

/// A TCP server on loopback that counts its connections and sends back what it hears.
class EchoServer {
public:
    // Port 0 lets the system choose a free one, which getsockname then reads back. The thread
    // starts last, when the socket already listens and the port is known.
    EchoServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_socket, 16) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no loopback server");
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd waiting{m_socket, POLLIN, 0};
                // Waits 20 ms at most, so that the thread looks at m_stop again soon; a blocking
                // accept would keep the destructor waiting in join.
                if (poll(&waiting, 1, 20) <= 0) continue;
                const int connection = accept(m_socket, nullptr, nullptr);
                if (connection < 0) continue;
                // Counted before anything is read, so a connection that sends nothing counts too.
                ++m_connections;
                std::array<char, 256> bytes{};
                pollfd reading{connection, POLLIN, 0};
                // A silent client holds the server for 2 seconds at most, as connections are
                // served one after the other.
                const ssize_t count = poll(&reading, 1, 2000) > 0 ? read(connection, bytes.data(), bytes.size()) : 0;
                if (count > 0) std::ignore = write(connection, bytes.data(), static_cast<std::size_t>(count));
                // Closing after one echo is what ends the reading in Ask.
                close(connection);
            }
        });
    }
    // The thread uses the socket until it has been joined, so the socket is closed last.
    ~EchoServer() {
        m_stop = true;
        m_thread.join();
        close(m_socket);
    }

    int Port() const { return m_port; }
    int Connections() const { return m_connections; }

private:
    int m_socket;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    // Raised by the server's thread and read by the test's.
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};

/// Sends `request` to the gate and gives what comes back until it closes, or until `more` is there.
std::string Ask(const ConnectionGate& gate, const std::string& request, const std::string& more = {}) {
    // The port is what follows the last colon of the proxy's URL.
    const int port = std::stoi(gate.ProxyUrl().substr(gate.ProxyUrl().rfind(':') + 1));
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    // Stays empty if the connection or the write fails, so that the comparisons in the tests fail
    // as well.
    std::string answer;
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        write(client, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        std::array<char, 512> bytes{};
        // Without `more` there is nothing left to send, and the loop just reads until the gate
        // closes or 5 seconds pass in silence.
        bool sentMore = more.empty();
        for (pollfd reading{client, POLLIN, 0}; poll(&reading, 1, 5000) > 0;) {
            const ssize_t count = read(client, bytes.data(), bytes.size());
            if (count <= 0) break;
            answer.append(bytes.data(), static_cast<std::size_t>(count));
            // The blank line ends the head of the gate's answer; from then on the bytes go through
            // the tunnel.
            if (!sentMore && answer.find("\r\n\r\n") != std::string::npos) {
                sentMore = write(client, more.data(), more.size()) == static_cast<ssize_t>(more.size());
            }
        }
    }
    close(client);
    return answer;
}

std::string OwnName() {
    std::array<char, 256> name{};
    // The last byte stays zero, because gethostname need not end a name that it cuts short.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

/// Every address of this machine's interfaces, in the form that goes between brackets or none.
std::vector<std::string> OwnAddresses() {
    std::vector<std::string> found;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return found;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        // An interface may have no address.
        if (!at->ifa_addr) continue;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (at->ifa_addr->sa_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(at->ifa_addr)->sin_addr, text.data(), text.size());
            found.emplace_back(text.data());
        } else if (at->ifa_addr->sa_family == AF_INET6) {
            const auto& six = *reinterpret_cast<const sockaddr_in6*>(at->ifa_addr);
            // An address with a scope is valid only together with its interface, which the plain
            // text would not name.
            if (six.sin6_scope_id != 0) continue;
            inet_ntop(AF_INET6, &six.sin6_addr, text.data(), text.size());
            found.push_back("[" + std::string(text.data()) + "]");
        }
    }
    freeifaddrs(interfaces);
    return found;
}

TEST(ConnectionGate, RefusesEveryWayToThisMachineAndTheLocalNetworksAndPlainHttpWithoutConnecting) {
    EchoServer service;
    const auto gate = ConnectionGate::Start();
    ASSERT_TRUE(gate);
    const std::string port = std::to_string(service.Port());
    std::vector<std::string> hosts = {
        "127.0.0.1",       "localhost",         "LocalHost.",      "a.localhost", "127.1",      "0x7f000001",
        "2130706433",      "0177.0.0.1",        "0.0.0.0",         "[::1]",       "[::]",       "[::ffff:127.0.0.1]",
        "[::ffff:7f00:1]", "[64:ff9b::7f00:1]", "[2002:7f00:1::]", "10.1.2.3",    "172.16.0.1", "172.31.255.255",
        "192.168.0.1",     "169.254.169.254",   "100.64.0.1",      "224.0.0.1",   "[fd00::1]",  "[fe80::1]",
        "[ff02::1]",       OwnName(),           OwnName() + ".",
    };
    for (const std::string& own : OwnAddresses()) hosts.push_back(own);
    for (const std::string& host : hosts) {
        // Uses the port of the running service, so a loopback connection would succeed and be
        // counted.
        const std::string target = host + ":" + port;
        EXPECT_THAT(Ask(*gate, "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n"),
                    StartsWith("HTTP/1.1 403"))
            << host;
    }
    // Plain HTTP is refused in its absolute and its short form, and so is a CONNECT without a
    // port.
    for (const std::string& request : {"GET http://127.0.0.1:" + port + "/ HTTP/1.1\r\n\r\n",
                                       "POST http://localhost:" + port + "/form HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
                                       "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n\r\n",
                                       std::string("CONNECT 127.0.0.1 HTTP/1.1\r\n\r\n")}) {
        EXPECT_THAT(Ask(*gate, request), StartsWith("HTTP/1.1 403")) << request;
    }
    EXPECT_EQ(service.Connections(), 0);
}

TEST(ConnectionGate, TunnelsToTheVeryAddressThatItChecked) {
    EchoServer allowed;
    EchoServer other;
    // As a public host would be, for this test alone.
    const auto gate = ConnectionGate::Start([&](const sockaddr& address) {
        return address.sa_family == AF_INET &&
               ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port) == allowed.Port();
    });
    ASSERT_TRUE(gate);
    const std::string target = "127.0.0.1:" + std::to_string(allowed.Port());
    const std::string answer = Ask(*gate, "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n", "ping");
    // The whole answer is compared: the gate adds nothing between its own head and the echoed
    // bytes.
    EXPECT_EQ(answer, "HTTP/1.1 200 Connection established\r\n\r\nping");
    EXPECT_EQ(allowed.Connections(), 1);
    EXPECT_EQ(other.Connections(), 0);
}

TEST(ConnectionGate, TakesOnlyPublicAddressesForPublic) {
    const auto isPublic = [](const std::string& text) {
        sockaddr_storage storage{};
        // A colon occurs only in the IPv6 texts, so it decides the family.
        if (text.find(':') == std::string::npos) {
            auto& four = reinterpret_cast<sockaddr_in&>(storage);
            four.sin_family = AF_INET;
            inet_pton(AF_INET, text.c_str(), &four.sin_addr);
        } else {
            auto& six = reinterpret_cast<sockaddr_in6&>(storage);
            six.sin6_family = AF_INET6;
            inet_pton(AF_INET6, text.c_str(), &six.sin6_addr);
        }
        return ConnectionGate::IsPublic(reinterpret_cast<const sockaddr&>(storage));
    };
    for (const char* address : {"93.184.216.34", "8.8.8.8", "172.32.0.1", "2606:4700::1111", "::ffff:8.8.8.8"}) {
        EXPECT_TRUE(isPublic(address)) << address;
    }
    for (const char* address : {"127.0.0.2", "10.0.0.1", "172.20.1.1", "192.168.9.9", "169.254.1.1", "100.127.0.1",
                                "0.1.2.3", "255.255.255.255", "::1", "::", "fc00::1", "fe80::1", "::ffff:10.0.0.1",
                                "64:ff9b::a00:1", "2002:c0a8:101::", "2001:db8::1", "2001::1"}) {
        EXPECT_FALSE(isPublic(address)) << address;
    }
}

}  // namespace
