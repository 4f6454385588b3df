#include "platform/desktop/desktop_services.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <system_error>
#include <thread>

#include "platform/log.h"
#include "platform/service.h"
#include "platform/url_opener.h"
#include "platform/workers.h"

namespace platform {
namespace {

constexpr double REACHABILITY_CHECK_SECONDS = 1;
/// What xdg-open takes at most to find that nothing can open a URL.
constexpr auto GIVING_UP_TIME = std::chrono::seconds(10);

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool LeadsOutside(const ifaddrs& interface) {
    if ((interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING || !interface.ifa_addr) return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

bool HasOutsideInterface() {
    ifaddrs* interfaces = nullptr;
    // When the system will not say, let the requests find out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* at = interfaces; at && !found; at = at->ifa_next) found = LeadsOutside(*at);
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

SystemClock::SystemClock() : m_launch(MonotonicSeconds()) {}

double SystemClock::RealSeconds() const {
    return MonotonicSeconds() - m_launch;
}

std::int64_t SystemClock::EpochMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

bool InterfaceReachability::IsReachable() {
    const double now = Service<Clock>().RealSeconds();
    if (!m_checkedAt || now - *m_checkedAt >= REACHABILITY_CHECK_SECONDS) {
        m_checkedAt = now;
        m_reachable = HasOutsideInterface();
    }
    return m_reachable;
}

bool XdgUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};

    // The browser must not read the game's terminal, nor end with the game at Ctrl+C.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("cannot start xdg-open: {}", std::generic_category().message(error));
        return false;
    }
    // Not a worker: it may last as long as the browser, and the exit must not wait for it. Without a thread to wait
    // for it, the child is left to be reaped with the game; the URL is open all the same.
    const auto wait = [child, url] {
        const auto started = std::chrono::steady_clock::now();
        int status = 0;
        if (waitpid(child, &status, 0) != child) return;
        // It finds no program for the URL at once; a browser that it waits for may end as it likes, much later.
        const bool gaveUp = WIFEXITED(status) && WEXITSTATUS(status) != 0;
        if (gaveUp && std::chrono::steady_clock::now() - started < GIVING_UP_TIME) TellUrlNotOpened(url);
    };
    if (auto waiter = Workers::StartThread("waiting for xdg-open", wait)) waiter->detach();
    return true;
}

}  // namespace platform
