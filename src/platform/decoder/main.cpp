// Decodes pictures from outside, one after another, for the game that started it: a request and the picture's bytes
// come in on standard input, and the answer and the pixels go out on standard output. The game has bounded this
// process's address space and CPU time before it started, and kills it past a deadline; here nothing is trusted to
// keep within them.

#include <SDL_image.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "protocol.h"

namespace {

using namespace platform::decoding;

constexpr std::uint32_t LARGEST_SIDE = 4096;
constexpr std::uint64_t LARGEST_AREA = std::uint64_t{2048} * 2048;
constexpr std::uint64_t LARGEST_FILE_BYTES = std::uint64_t{20} << 20;
/// An SVG is drawn this wide first, to learn its proportions.
constexpr int PROBE_SIDE = 64;

bool ReadAll(void* into, std::size_t length) {
    auto* at = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t got = read(STDIN_FILENO, at, length);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(const void* from, std::size_t length) {
    const auto* at = static_cast<const char*>(from);
    while (length > 0) {
        const ssize_t put = write(STDOUT_FILENO, at, length);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        at += put;
        length -= static_cast<std::size_t>(put);
    }
    return true;
}

double CpuSecondsUsed() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Moves the soft limit on, so that this picture has its own seconds; none when the hard limit leaves too few. Gives
/// whether the limit leaves room for one more picture after this.
std::optional<bool> AllowCpuSeconds(std::uint32_t seconds) {
    rlimit limit{};
    if (getrlimit(RLIMIT_CPU, &limit) != 0) return std::nullopt;
    // The seconds used are cut to whole ones.
    const auto soft = static_cast<rlim_t>(CpuSecondsUsed()) + 1 + seconds;
    if (limit.rlim_max != RLIM_INFINITY && soft >= limit.rlim_max) return std::nullopt;
    limit.rlim_cur = soft;
    if (setrlimit(RLIMIT_CPU, &limit) != 0) return std::nullopt;
    return limit.rlim_max == RLIM_INFINITY || soft + 1 + seconds < limit.rlim_max;
}

void Misbehave(Trial trial) {
    if (trial == Trial::EAT_MEMORY) {
        std::vector<char*> eaten;
        for (;;) {
            constexpr std::size_t PIECE = 16 << 20;
            eaten.push_back(new char[PIECE]);
            std::memset(eaten.back(), 1, PIECE);
        }
    }
    if (trial == Trial::SPIN) {
        for (volatile std::uint64_t turn = 0;; turn = turn + 1) {
        }
    }
    if (trial == Trial::SLEEP) {
        for (;;) pause();
    }
}

SDL_Surface* Load(const std::string& bytes, int svgSide) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* loaded = nullptr;
    if (IMG_isPNG(stream)) {
        loaded = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        loaded = IMG_LoadJPG_RW(stream);
    } else if (IMG_isSVG(stream) && svgSide > 0) {
        // Drawn as large as the game shows it, whatever size the file states.
        if (SDL_Surface* probe = IMG_LoadSizedSVG_RW(stream, PROBE_SIDE, 0)) {
            const bool isTall = probe->h > probe->w;
            SDL_FreeSurface(probe);
            SDL_RWseek(stream, 0, RW_SEEK_SET);
            loaded = isTall ? IMG_LoadSizedSVG_RW(stream, 0, svgSide) : IMG_LoadSizedSVG_RW(stream, svgSide, 0);
        }
    }
    SDL_RWclose(stream);
    return loaded;
}

bool Reply(const std::string& bytes, int svgSide, bool isLast) {
    Answer answer;
    answer.isLast = isLast ? 1 : 0;
    SDL_Surface* loaded = bytes.size() <= INT32_MAX ? Load(bytes, svgSide) : nullptr;
    SDL_Surface* rgba = loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32
                            ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
                            : loaded;
    const bool fits = rgba && rgba->w >= 1 && rgba->h >= 1 && static_cast<std::uint32_t>(rgba->w) <= LARGEST_SIDE &&
                      static_cast<std::uint32_t>(rgba->h) <= LARGEST_SIDE &&
                      std::uint64_t(rgba->w) * std::uint64_t(rgba->h) <= LARGEST_AREA;
    bool written = false;
    if (fits) {
        answer.status = Status::DECODED;
        answer.width = static_cast<std::uint32_t>(rgba->w);
        answer.height = static_cast<std::uint32_t>(rgba->h);
        written = WriteAll(&answer, sizeof answer);
        const auto* row = static_cast<const char*>(rgba->pixels);
        for (int y = 0; written && y < rgba->h; ++y, row += rgba->pitch) {
            written = WriteAll(row, static_cast<std::size_t>(rgba->w) * 4);
        }
    } else {
        written = WriteAll(&answer, sizeof answer);
    }
    if (rgba != loaded) SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return written;
}

}  // namespace

int main() {
    // No core file, and no other process of this user may look inside.
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(SIGXCPU, [](int) { _exit(EXIT_PAST_CPU_TIME); });
    std::set_new_handler([] { _exit(EXIT_PAST_MEMORY); });

    for (Request request; ReadAll(&request, sizeof request);) {
        if (request.magic != ASKED || request.bytes > LARGEST_FILE_BYTES) return EXIT_BAD_REQUEST;
        std::string bytes(request.bytes, '\0');
        if (!ReadAll(bytes.data(), bytes.size())) return EXIT_BAD_REQUEST;
        // Its seconds count from now, and would not be there for the next picture.
        const std::optional<bool> hasRoomForMore = AllowCpuSeconds(request.cpuSeconds);
        if (!hasRoomForMore) return EXIT_PAST_CPU_TIME;
        Misbehave(request.trial);
        if (!Reply(bytes, static_cast<int>(request.svgSide), !*hasRoomForMore) || !*hasRoomForMore) return 0;
    }
    return 0;
}
