#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/url_opener.h"

namespace platform {

class SystemClock final : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    std::int64_t EpochMilliseconds() const override;
    int UtcOffsetSeconds() const override;

private:
    double m_launch;
};

/// Reachable while a network interface other than loopback is up and has an address.
class InterfaceReachability final : public Reachability {
public:
    bool IsReachable() override;

private:
    std::optional<double> m_checkedAt;
    bool m_reachable = false;
};

/// Starts xdg-open with the URL as its one argument; no shell reads it.
class XdgUrlOpener final : public UrlOpener {
    bool Open(const std::string& url) override;
};

}  // namespace platform
