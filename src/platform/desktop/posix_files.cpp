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

}  // namespace

PosixFiles::PosixFiles(const std::string& persistentFolder, const std::string& temporaryFolder)
    : m_persistentFolder(PrepareFolder(persistentFolder)), m_temporaryFolder(PrepareFolder(temporaryFolder)) {}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (true) {
        const ssize_t count = read(file.Get(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool PosixFiles::Exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> PosixFiles::Read(const std::string& path) const {
    return ReadWholeFile(path);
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
    return !error;
}

bool PosixFiles::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFiles::Delete(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool PosixFiles::Write(const std::string& path, std::string_view bytes) {
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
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
    const FileDescriptor file(path, O_RDONLY);
    // EINVAL: this file system has nothing to wait for.
    return file && (fsync(file.Get()) == 0 || errno == EINVAL);
}

}  // namespace platform
