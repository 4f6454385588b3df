#pragma once

#include <sys/socket.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The one way out for the pages of the web views: a proxy on loopback, through which the browser engine makes every
/// connection. It takes no URL's word for where a connection goes. It resolves the name itself, refuses it when any of
/// its addresses is on this machine or a local network (loopback, private, shared, link-local, unique-local, multicast,
/// unspecified, and every address of the machine's interfaces, under any name, its own host name included), and only
/// then connects, to the very address that it checked. It carries tunnels to https only: plain http is refused. Safe
/// on any thread; it lasts until the process ends.
class ConnectionGate {
public:
    /// Whether a connection to the address may be made; the default refuses all that is named above.
    using Policy = std::function<bool(const sockaddr& address)>;

    /// Started at once, on a port of loopback; none, with a line logged, when it cannot start.
    static std::shared_ptr<ConnectionGate> Start(Policy policy = {});

    /// What a browser engine is told to use: "http://127.0.0.1:PORT".
    virtual std::string ProxyUrl() const = 0;
    virtual ~ConnectionGate() = default;

    /// The default policy.
    static bool IsPublic(const sockaddr& address);
};

}  // namespace platform
