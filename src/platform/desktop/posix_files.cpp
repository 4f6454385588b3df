#include "platform/desktop/posix_files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/desktop/file_descriptor.h"
#include "platform/log.h"
#include "platform/service.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;

std::string PrepareFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("cannot write to the folder {}: {}", folder, error.message()));
    return fs::canonical(folder);
}

// Ages of files are measured against the Clock, which need not be the system's.
void StampWithClock(const FileDescriptor& file) {
    const Clock* clock = FindService<Clock>();
    if (!clock) return;
    const std::int64_t now = clock->EpochMilliseconds();
    const timespec stamp{now / 1000, now % 1000 * NANOSECONDS_PER_MILLISECOND};
    futimens(file.Get(), std::array{stamp, stamp}.data());
}

bool IsLink(const std::string& path) {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A folder of the game's own inside the persistent one is never a link, which would take its files elsewhere. The
// persistent folder itself is the user's choice.
std::string PrepareInnerFolder(const std::string& persistentFolder, const std::string& folder) {
    if (folder.starts_with(persistentFolder + "/") && IsLink(folder)) {
        throw std::runtime_error(
            fmt::format("{} is a link, not a folder of the game's own; move it out of the way", folder));
    }
    return PrepareFolder(folder);
}

}  // namespace

PosixFiles::PosixFiles(const std::string& persistentFolder, const std::string& temporaryFolder)
    : m_persistentFolder(PrepareFolder(persistentFolder)),
      m_temporaryFolder(PrepareInnerFolder(persistentFolder, temporaryFolder)) {}

Files::Content ReadPlainFile(const std::string& path, std::size_t maxBytes, bool followLinks) {
    using enum Files::ReadFailure;
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (!file) {
        if (errno == ENOENT) return {.failure = MISSING};
        if (errno == EACCES || errno == EPERM) return {.failure = NOT_ALLOWED};
        // A link, or a pipe or device that may not be opened.
        if (errno == ELOOP || errno == ENXIO || errno == EISDIR) return {.failure = NOT_A_FILE};
        return {.failure = FAILED};
    }
    struct stat status{};
    if (fstat(file.Get(), &status) != 0) return {.failure = FAILED};
    if (!S_ISREG(status.st_mode)) return {.failure = NOT_A_FILE};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return {.failure = TOO_LARGE};

    std::string bytes;
    std::array<char, 1 << 16> block;
    while (true) {
        const ssize_t count = read(file.Get(), block.data(), block.size());
        if (count == 0) return {.bytes = std::move(bytes)};
        if (count > 0) {
            // It may be growing while it is read.
            if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) return {.failure = TOO_LARGE};
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return {.failure = FAILED};
        }
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    return ReadPlainFile(path, maxBytes, true).bytes;
}

bool PosixFiles::Exists(const std::string& path) const {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0;
}

Files::Kind PosixFiles::KindOf(const std::string& path) const {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::MISSING : Kind::OTHER;
    if (S_ISREG(status.st_mode)) return Kind::FILE;
    if (S_ISLNK(status.st_mode)) return Kind::LINK;
    return S_ISDIR(status.st_mode) ? Kind::FOLDER : Kind::OTHER;
}

Files::Content PosixFiles::ReadContent(const std::string& path, std::size_t maxBytes) const {
    return ReadPlainFile(path, maxBytes, false);
}

std::optional<std::int64_t> PosixFiles::LastWriteTime(const std::string& path) const {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / NANOSECONDS_PER_MILLISECOND;
}

std::vector<std::string> PosixFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool PosixFiles::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Log::Error("{} cannot be made a folder ({}), so nothing is put in it", path, error.message());
        return false;
    }
    // A link to a folder elsewhere would take the game's files there.
    if (KindOf(path) != Kind::FOLDER) {
        Log::Error("{} is not a folder of its own, so nothing is put in it; it is left as it is", path);
        return false;
    }
    return true;
}

bool PosixFiles::Rename(const std::string& from, const std::string& to) {
    if (const Kind kind = KindOf(to); kind != Kind::MISSING && kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so nothing is renamed over it; it is left as it is", to);
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFiles::Delete(const std::string& path) {
    const Kind kind = KindOf(path);
    if (kind == Kind::MISSING) return true;
    if (kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so it is not deleted; it is left as it is", path);
        return false;
    }
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixFiles::Write(const std::string& path, std::string_view bytes) {
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    FileDescriptor file(path, FLAGS);
    if (!file && errno == EEXIST) {
        // A draft left by a crash, or a link planted at its name: only the name goes.
        const Kind kind = KindOf(path);
        if (kind == Kind::FOLDER || kind == Kind::OTHER) {
            Log::Error("{} is not a plain file, so nothing is written there; it is left as it is", path);
            return false;
        }
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
        file = FileDescriptor(path, FLAGS);
    }
    if (!file) return false;
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    StampWithClock(file);
    return file.Close();
}

bool PosixFiles::Sync(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    // EINVAL: this file system has nothing to wait for.
    return file && (fsync(file.Get()) == 0 || errno == EINVAL);
}

}  // namespace platform
