#include "platform/desktop/machine.h"

#include <SDL.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/desktop/posix_files.h"

namespace platform::Machine {
namespace {

namespace fs = std::filesystem;

constexpr int MEGABYTE = 1 << 20;

std::atomic<bool> s_askedToQuit = false;
/// A quit gives its transfers a second and a half; one that has not ended after this never would.
constexpr unsigned QUIT_DEADLINE_SECONDS = 5;

/// The rest of the first line of a file that starts with `label`, without the separator and quotes around it.
std::optional<std::string> LineOf(const std::string& path, const std::string& label = "") {
    const std::string text = "\n" + ReadWholeFile(path).value_or("");
    const std::size_t line = text.find("\n" + label);
    if (line == std::string::npos) return std::nullopt;
    const std::size_t start = text.find_first_not_of(" \t:=\"", line + 1 + label.size());
    if (start == std::string::npos || text[start] == '\n') return std::nullopt;
    return text.substr(start, text.find_first_of("\"\n", start) - start);
}

// The machine's id must not leave it, so only a digest of it is used.
std::string UniqueId(const std::string& machineId, const std::string& dataFolder) {
    const std::string seed = fmt::format("parade\n{}\n{}", machineId, dataFolder);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

bool IsCode(std::string_view text, char first, char last) {
    return text.size() >= 2 && text.size() <= 3 &&
           std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

/// From a locale's name such as "es_MX.UTF-8"; "C" and "POSIX" name no language.
void ReadLocale(Device& device) {
    std::string locale = Variable("LC_ALL").value_or(Variable("LANG").value_or(""));
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    const std::string language = locale.substr(0, separator);
    if (!IsCode(language, 'a', 'z')) return;
    device.language = language;
    const std::string region = separator == std::string::npos ? "" : locale.substr(separator + 1);
    if (IsCode(region, 'A', 'Z')) device.region = region;
}

std::string XdgFolder(const char* variable, const char* belowHome) {
    if (const auto folder = Variable(variable); folder && folder->starts_with('/')) return *folder + "/parade";
    // A relative one would take the data from whichever folder the game was started in.
    if (const auto home = Variable("HOME"); home && home->starts_with('/')) {
        return fmt::format("{}/{}/parade", *home, belowHome);
    }
    throw std::runtime_error("HOME is not set to the full path of a folder; name a data folder with --data-dir");
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void TuneAllocator() {
    // A software renderer frees and takes back blocks every frame; returning them to the system halves its speed.
    mallopt(M_TRIM_THRESHOLD, 256 * MEGABYTE);
    // Or else each worker's arena would keep the most that it ever held.
    mallopt(M_ARENA_MAX, 1);
    // A picture that finds no room in the heap does not make it grow, so it leaves no hole there either.
    mallopt(M_MMAP_THRESHOLD, MEGABYTE);

    // Touching fresh memory a small page at a time is much of a slow frame, above all in a virtual machine. So the heap
    // is at once made as large as the first case needs, which costs nothing until it is used, and gets huge pages.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, 64 * MEGABYTE);
    void* volatile beyondTheEnd = std::malloc(MEGABYTE / 2);
    std::free(beyondTheEnd);
    mallopt(M_TOP_PAD, MEGABYTE / 8);
    const char* const newEnd = static_cast<char*>(sbrk(0));
    if (newEnd > oldEnd) madvise(oldEnd, static_cast<std::size_t>(newEnd - oldEnd), MADV_HUGEPAGE);
}

}  // namespace

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value == '\0') return std::nullopt;
    return value;
}

Device DescribeDevice(const std::string& dataFolder) {
    utsname system{};
    uname(&system);
    Device device{
        .uniqueId = UniqueId(LineOf("/etc/machine-id").value_or(system.nodename), dataFolder),
        .model = LineOf("/sys/class/dmi/id/product_name").value_or("PC"),
        .operatingSystem = LineOf("/etc/os-release", "PRETTY_NAME").value_or(system.sysname),
        .processor = LineOf("/proc/cpuinfo", "model name").value_or(system.machine),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / MEGABYTE),
    };
    ReadLocale(device);
    return device;
}

std::string DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string DefaultCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string FindAssetsFolder() {
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    for (fs::path at = executable; at.has_relative_path();) {
        at = at.parent_path();
        if (Exists(at / "assets/Configs/App.json")) return at / "assets";
    }
    throw std::runtime_error("there is no assets folder beside or above " + executable.string());
}

void PrepareProcess() {
    TuneAllocator();
    // The web pages draw off-screen, where the desktop's accessibility bus has nothing to read; asked for it, the web
    // module only logs that it found none. Set here, before any thread, since the environment is not thread-safe.
    setenv("NO_AT_BRIDGE", "1", 0);

    struct sigaction action{};
    action.sa_handler = [](int) {
        // What holds up a quit, such as a graphics driver that waits for ever, ends with the process at last.
        if (!s_askedToQuit.exchange(true)) alarm(QUIT_DEADLINE_SECONDS);
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    signal(SIGALRM, SIG_DFL);
    // A handler, unlike SIG_IGN, is not passed on to the programs that the game starts.
    action.sa_handler = [](int) {};
    sigaction(SIGPIPE, &action, nullptr);
}

bool WasAskedToQuit() {
    return s_askedToQuit;
}

void ShowRefusal(const std::string& title, const std::string& line) {
    const bool hasDisplay = Variable("DISPLAY") || Variable("WAYLAND_DISPLAY");
    if (!hasDisplay || Variable("SDL_VIDEODRIVER") == "offscreen" || WasAskedToQuit()) return;

    // In a process of its own, which the game can end at a quit request, even while the desktop's box waits.
    const std::string program = ProgramFolder() + "/parade-refusal";
    std::string name = "parade-refusal";
    std::string parent = std::to_string(getpid());
    std::string shownTitle = title;
    std::string shownLine = line;
    std::array<char*, 5> arguments = {name.data(), parent.data(), shownTitle.data(), shownLine.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t box = 0;
    const int error = posix_spawn(&box, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        fmt::print(stderr, "{}: cannot show the message box: {}\n", title, std::generic_category().message(error));
        return;
    }

    constexpr auto POLL = std::chrono::milliseconds(10);
    constexpr auto GRACE = std::chrono::milliseconds(300);
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (!WasAskedToQuit()) {
            std::this_thread::sleep_for(POLL);
            continue;
        }
        // The box ends its own dialog first; what is left after a moment is ended at once.
        kill(box, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + GRACE;
        while (waitpid(box, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(-box, SIGKILL);
                waitpid(box, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(POLL);
        }
        return;
    }
}

}  // namespace platform::Machine
