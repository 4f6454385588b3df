/*
 * Runs an HTTP proxy on a loopback port that carries CONNECT tunnels and answers 403 to whatever
 * it turns down. Start binds the socket and gives a Gate to a listening thread; Listen accepts
 * connections and hands each to a thread of its own, which runs Serve. Serve reads the request,
 * resolves the name once, puts the addresses to the policy and only then connects to one from that
 * same list, so the order of these steps is what makes the check count. The threads share one
 * Gate, whose members do not change after construction, so no lock is needed.
 */
#include "platform/plug_ins/gate/connection_gate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/log.h"
#include "platform/workers.h"

namespace platform {
namespace {

// Tested between reads of at most 2048 bytes, so up to 8192 + 2048 = 10240 bytes can be held.
constexpr std::size_t LONGEST_HEAD = 8 << 10;
constexpr int HEAD_MILLISECONDS = 10'000;
constexpr int CONNECT_MILLISECONDS = 10'000;
constexpr int IDLE_MILLISECONDS = 120'000;
constexpr std::string_view REFUSED = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view CONNECTED = "HTTP/1.1 200 Connection established\r\n\r\n";

/// Closes it when it goes.
class Socket {
public:
    explicit Socket(int descriptor = -1) : m_descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // The source is left with -1, so only one of the two closes the descriptor.
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    // Swapping leaves the old descriptor with the source, which closes it when it goes; for a
    // temporary, that is at the end of the statement.
    Socket& operator=(Socket&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Socket() {
        // 0 is a valid descriptor; only negative values mean empty.
        if (m_descriptor >= 0) close(m_descriptor);
    }
    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

bool InBlock(std::uint32_t address, std::uint32_t block, int bits) {
    return bits == 0 || (address >> (32 - bits)) == (block >> (32 - bits));
}

/// In host order. This machine, private and shared networks, link-local, multicast, reserved and documentation blocks.
bool IsLocalV4(std::uint32_t address) {
    // Each pair is a block's first address and its prefix length. The last block also takes in the
    // broadcast address, 255.255.255.255.
    constexpr std::pair<std::uint32_t, int> BLOCKS[] = {
        {0x00000000, 8},  {0x0A000000, 8},  {0x64400000, 10}, {0x7F000000, 8},  {0xA9FE0000, 16},
        {0xAC100000, 12}, {0xC0000000, 24}, {0xC0000200, 24}, {0xC0A80000, 16}, {0xC6120000, 15},
        {0xC6336400, 24}, {0xCB007100, 24}, {0xE0000000, 4},  {0xF0000000, 4},
    };
    return std::ranges::any_of(BLOCKS, [&](const auto& block) { return InBlock(address, block.first, block.second); });
}

// Reads network order into host order on any machine. The bytes are widened first, since a byte
// promoted to int could overflow when shifted by 24.
std::uint32_t V4At(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Also each form that carries an IPv4 address, by that address.
bool IsLocalV6(const in6_addr& address) {
    const std::uint8_t* const b = address.s6_addr;
    // Compares byte by byte, masking the last one when `bits` ends inside it. For {0xFC} and 7
    // bits the mask is 0xFE, so 0xFD matches too; for {0xFE, 0x80} and 10 bits the second mask is
    // 0xC0, so 0x80 to 0xBF match. The list must spell out enough bytes for `bits`, zeros
    // included, as bytes that are not listed are not compared.
    const auto startsWith = [&](std::initializer_list<std::uint8_t> prefix, int bits) {
        int bit = 0;
        for (const std::uint8_t byte : prefix) {
            const int take = std::min(8, bits - bit);
            if (take <= 0) break;
            const std::uint8_t mask = static_cast<std::uint8_t>(0xFF << (8 - take));
            if ((b[bit / 8] & mask) != (byte & mask)) return false;
            bit += take;
        }
        return true;
    };
    if (startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, 96)) return IsLocalV4(V4At(b + 12));
    if (startsWith({0, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0}, 96)) return IsLocalV4(V4At(b + 12));
    // In this form the IPv4 address follows the 16-bit prefix, in bytes 2 to 5: 2002:7f00:1::
    // carries 127.0.0.1.
    if (startsWith({0x20, 0x02}, 16)) return IsLocalV4(V4At(b + 2));
    return startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 96) ||  // unspecified, loopback, IPv4-compatible
           startsWith({0x01, 0x00, 0, 0, 0, 0, 0, 0}, 64) ||        // discard
           startsWith({0x20, 0x01, 0, 0}, 32) ||                    // Teredo, which hides an IPv4 address
           startsWith({0x20, 0x01, 0x0D, 0xB8}, 32) ||              // documentation
           startsWith({0xFC}, 7) ||                                 // unique-local
           startsWith({0xFE, 0x80}, 10) ||                          // link-local
           startsWith({0xFE, 0xC0}, 10) ||                          // site-local
           startsWith({0xFF}, 8);                                   // multicast
}

/// The same host, an IPv4 address and its IPv6-mapped form alike.
bool IsSameHost(const sockaddr& one, const sockaddr& other) {
    // The casts rely on the family field matching the structure that really lies behind the
    // reference.
    const auto asV4 = [](const sockaddr& address) -> std::optional<std::uint32_t> {
        if (address.sa_family == AF_INET) return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
        if (address.sa_family == AF_INET6) {
            const in6_addr& six = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
            if (IN6_IS_ADDR_V4MAPPED(&six)) return V4At(six.s6_addr + 12);
        }
        return std::nullopt;
    };
    // Once either side has an IPv4 form, both must have it and agree; only two plain IPv6
    // addresses go on to the byte comparison. Ports and scopes play no part.
    if (const auto a = asV4(one), b = asV4(other); a || b) return a && b && *a == *b;
    return one.sa_family == AF_INET6 && other.sa_family == AF_INET6 &&
           std::memcmp(&reinterpret_cast<const sockaddr_in6&>(one).sin6_addr,
                       &reinterpret_cast<const sockaddr_in6&>(other).sin6_addr, sizeof(in6_addr)) == 0;
}

/// Asked anew each time, as interfaces come and go.
bool IsThisMachine(const sockaddr& address) {
    ifaddrs* interfaces = nullptr;
    // Without the list, nothing can be told apart from this machine.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* at = interfaces; at && !found; at = at->ifa_next) {
        // An interface may have no address, so the pointer is tested first.
        found = at->ifa_addr && IsSameHost(*at->ifa_addr, address);
    }
    freeifaddrs(interfaces);
    return found;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char, because tolower is undefined for negative values other than EOF. The
    // trailing dots of a fully qualified name go too, so "LOCALHOST." becomes "localhost".
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    while (!lower.empty() && lower.back() == '.') lower.pop_back();
    return lower;
}

/// Names that stand for this machine whatever they resolve to.
bool NamesThisMachine(std::string_view host) {
    const std::string name = Lower(host);
    if (name == "localhost" || name.ends_with(".localhost")) return true;
    // One byte is held back from gethostname, so the text ends in a zero even if a long name is
    // cut off.
    std::array<char, 256> own{};
    if (gethostname(own.data(), own.size() - 1) != 0) return false;
    const std::string ownName = Lower(own.data());
    // The added dot keeps the match to whole labels: with the own name "box", "box.lan" matches
    // and "boxer" does not.
    return !ownName.empty() && (name == ownName || name.starts_with(ownName + "."));
}

// Expects a blocking socket, as EAGAIN would count as failure. MSG_NOSIGNAL turns a write to a
// closed connection into an error instead of a SIGPIPE, which by default ends the process. Empty
// input succeeds at once.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// The request's head, and what came after it; none when it does not end in time or within bounds.
std::optional<std::pair<std::string, std::string>> ReadHead(int socket) {
    std::string received;
    for (;;) {
        // Looked for before the size is tested, so a head completed by the latest piece is still
        // accepted. The bytes after the blank line already belong to the tunnel, and Serve passes
        // them on.
        if (const std::size_t end = received.find("\r\n\r\n"); end != std::string::npos) {
            return std::pair{received.substr(0, end), received.substr(end + 4)};
        }
        if (received.size() > LONGEST_HEAD) return std::nullopt;
        pollfd ready{socket, POLLIN, 0};
        if (poll(&ready, 1, HEAD_MILLISECONDS) <= 0) return std::nullopt;
        std::array<char, 2048> piece{};
        const ssize_t got = recv(socket, piece.data(), piece.size(), 0);
        if (got <= 0) return std::nullopt;
        received.append(piece.data(), static_cast<std::size_t>(got));
    }
}

struct Target {
    std::string host;
    std::string port;
};

/// Of "CONNECT host:port HTTP/1.1"; none for any other request, which would be plain http.
std::optional<Target> TunnelTarget(std::string_view head) {
    const std::string_view line = head.substr(0, head.find("\r\n"));
    if (!line.starts_with("CONNECT ")) return std::nullopt;
    std::string_view authority = line.substr(8);
    authority = authority.substr(0, authority.find(' '));
    std::string_view host;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        // An IPv6 host stands in brackets, which are dropped: "[::1]:443" gives "::1" and "443".
        // With nothing after the bracket, substr yields an empty text and the request is turned
        // down.
        if (close == std::string_view::npos || authority.substr(close + 1, 1) != ":") return std::nullopt;
        host = authority.substr(1, close - 1);
        port = authority.substr(close + 2);
    } else {
        const std::size_t colon = authority.rfind(':');
        if (colon == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The number must use up the whole text, so "443x" fails, as do an empty port, "0" and
    // "65536". The port stays text because getaddrinfo takes it so.
    if (host.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535) {
        return std::nullopt;
    }
    return Target{std::string(host), std::string(port)};
}

Socket ConnectTo(const sockaddr& address, socklen_t length) {
    // Non-blocking while connecting, so that poll, and not the system's own longer timeout, bounds
    // the wait.
    Socket socket(::socket(address.sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) return Socket();
    if (connect(socket.Get(), &address, length) != 0 && errno != EINPROGRESS) return Socket();
    pollfd ready{socket.Get(), POLLOUT, 0};
    int failure = 0;
    socklen_t size = sizeof failure;
    // Becoming writable only shows that the attempt has ended; SO_ERROR tells whether it
    // succeeded.
    if (poll(&ready, 1, CONNECT_MILLISECONDS) <= 0 ||
        getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0) {
        return Socket();
    }
    // Blocking again, as SendAll and Relay need.
    fcntl(socket.Get(), F_SETFL, fcntl(socket.Get(), F_GETFL) & ~O_NONBLOCK);
    return socket;
}

/// Carries bytes both ways until both sides have ended, or neither has sent anything for a while.
void Relay(int one, int other) {
    std::array<pollfd, 2> ends{pollfd{one, POLLIN, 0}, pollfd{other, POLLIN, 0}};
    // Whether each side may still send; the two directions end separately.
    std::array<bool, 2> isOpen{true, true};
    std::array<char, 64 << 10> buffer{};
    while (isOpen[0] || isOpen[1]) {
        // poll skips a negative descriptor and clears its revents. A side that has ended would
        // otherwise stay readable and wake the loop without pause.
        for (std::size_t at = 0; at < 2; ++at) ends[at].fd = isOpen[at] ? (at == 0 ? one : other) : -1;
        if (poll(ends.data(), ends.size(), IDLE_MILLISECONDS) <= 0) return;
        for (std::size_t at = 0; at < 2; ++at) {
            if (!isOpen[at] || ends[at].revents == 0) continue;
            const int from = at == 0 ? one : other;
            const int to = at == 0 ? other : one;
            const ssize_t got = recv(from, buffer.data(), buffer.size(), 0);
            // The end of one direction is passed on as a half-close, so the other side can still
            // finish its answer.
            if (got <= 0) {
                isOpen[at] = false;
                shutdown(to, SHUT_WR);
            } else if (!SendAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
                return;
            }
        }
    }
}

// Must be owned by a shared_ptr before Listen runs, because each connection's thread takes a share
// through shared_from_this.
class Gate final : public ConnectionGate, public std::enable_shared_from_this<Gate> {
public:
    Gate(Socket listener, int port, Policy policy)
        : m_listener(std::move(listener)), m_port(port), m_policy(std::move(policy)) {}

    std::string ProxyUrl() const override { return "http://127.0.0.1:" + std::to_string(m_port); }

    void Listen() const {
        for (;;) {
            Socket client(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!client) {
                if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE) continue;
                Log::Error("the web views' gate stops listening: {}", std::strerror(errno));
                return;
            }
            auto thread =
                Workers::StartThread("a connection of a web view",
                                     [self = shared_from_this(), client = std::make_shared<Socket>(std::move(client))] {
                                         self->Serve(client->Get());
                                     });
            if (thread) thread->detach();
        }
    }

private:
    void Serve(int client) const {
        const auto head = ReadHead(client);
        if (!head) return;
        const std::optional<Target> target = TunnelTarget(head->first);
        if (!target) return Refuse(client, head->first.substr(0, head->first.find(' ')), "plain http is not carried");
        if (NamesThisMachine(target->host)) return Refuse(client, target->host, "it names this machine");

        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(target->host.c_str(), target->port.c_str(), &hints, &found) != 0 || !found) {
            return Refuse(client, target->host, "it does not resolve");
        }
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
        // One address on this machine or a local network is enough: the name could lead there at the next resolving.
        for (const addrinfo* at = found; at; at = at->ai_next) {
            if (!at->ai_addr || !m_policy(*at->ai_addr)) {
                return Refuse(client, target->host, "it leads to this machine or a local network");
            }
        }
        Socket server;
        for (const addrinfo* at = found; at && !server; at = at->ai_next)
            server = ConnectTo(*at->ai_addr, at->ai_addrlen);
        if (!server) return Refuse(client, target->host, "it cannot be reached");
        if (!SendAll(client, CONNECTED) || !SendAll(server.Get(), head->second)) return;
        Relay(client, server.Get());
    }

    static void Refuse(int client, std::string_view what, std::string_view why) {
        Log::Detail("a web view may not reach {}: {}", what.substr(0, 255), why);
        SendAll(client, REFUSED);
    }

    Socket m_listener;
    int m_port;
    Policy m_policy;
};

}  // namespace

bool ConnectionGate::IsPublic(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        if (IsLocalV4(ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr))) return false;
    } else if (address.sa_family == AF_INET6) {
        if (IsLocalV6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)) return false;
    } else {
        return false;
    }
    return !IsThisMachine(address);
}

std::shared_ptr<ConnectionGate> ConnectionGate::Start(Policy policy) {
    Socket listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (!listener || bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(listener.Get(), SOMAXCONN) != 0 ||
        getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Log::Error("the web views' gate cannot start: {}", std::strerror(errno));
        return nullptr;
    }
    auto gate = std::make_shared<Gate>(std::move(listener), ntohs(address.sin_port),
                                       policy ? std::move(policy) : Policy(&ConnectionGate::IsPublic));
    auto thread = Workers::StartThread("the web views' gate", [gate] { gate->Listen(); });
    if (!thread) return nullptr;
    thread->detach();
    return gate;
}

}  // namespace platform
