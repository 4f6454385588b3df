#include "platform/desktop/posix_files.h"

#include <dirent.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/desktop/file_descriptor.h"
#include "platform/log.h"
#include "platform/service.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;

constexpr mode_t PRIVATE_FOLDER = S_IRWXU;
constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

/// Makes each missing folder of `path`, from `at` when it is relative. What it makes is the user's alone, whatever the
/// umask says: one that took everything away would leave folders the game itself could not use.
std::error_code MakeFolders(int at, const std::string& path) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string above = path.substr(0, end);
        if (mkdirat(at, above.c_str(), PRIVATE_FOLDER) == 0) {
            fchmodat(at, above.c_str(), PRIVATE_FOLDER, 0);
        } else if (errno != EEXIST) {
            return {errno, std::generic_category()};
        }
        if (end == std::string::npos) return {};
    }
}

std::string PrepareFolder(const std::string& folder) {
    std::error_code error = MakeFolders(AT_FDCWD, folder);
    struct stat status{};
    if (!error && stat(folder.c_str(), &status) != 0) error.assign(errno, std::generic_category());
    if (!error && !S_ISDIR(status.st_mode)) error.assign(ENOTDIR, std::generic_category());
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
struct LinkInside : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string PrepareInnerFolder(const std::string& persistentFolder, const std::string& folder) {
    if (folder.starts_with(persistentFolder + "/") && IsLink(folder)) {
        throw LinkInside(fmt::format("{} is a link, not a folder of the game's own; move it out of the way", folder));
    }
    return PrepareFolder(folder);
}

/// The cache folder, or none when it cannot be had: only caches go there, so the game then keeps none, and says so once
/// for each folder.
std::optional<std::string> PrepareCacheFolder(const std::string& persistentFolder, const std::string& folder) {
    try {
        return PrepareInnerFolder(persistentFolder, folder);
    } catch (const LinkInside&) {
        throw;
    } catch (const std::runtime_error& error) {
        static std::mutex toldMutex;
        static std::set<std::string> told;
        const std::lock_guard lock(toldMutex);
        if (told.insert(folder).second) Log::Warning("{}; the game plays on without caches", error.what());
        return std::nullopt;
    }
}

/// A file is saved by renaming a new one over it. Where the file system refuses that, nothing could ever be saved, and
/// the player would only learn it at the next start.
std::error_code TryRenaming(int folder) {
    constexpr const char* CHECK = ".rename-check";
    constexpr const char* CHECKED = ".rename-check-2";
    for (const char* name : {CHECK, CHECKED}) {
        struct stat status{};
        // A plain file there was left by a check that was cut short; anything else is not the game's to touch.
        if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode)) return {};
        unlinkat(folder, name, 0);
    }
    FileDescriptor file(folder, CHECK, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // Whether it may be written at all is seen by the first save.
    if (!file || !file.Close()) return {};
    if (renameat(folder, CHECK, folder, CHECKED) == 0) {
        unlinkat(folder, CHECKED, 0);
        return {};
    }
    const std::error_code error(errno, std::generic_category());
    unlinkat(folder, CHECK, 0);
    return error;
}

void CheckRenaming(int folder, const std::string& shown) {
    // While a game holds the folder, it has checked it, and this process will not be let in.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0) return;
    const std::error_code error = TryRenaming(folder);
    flock(folder, LOCK_UN);
    if (error) {
        throw std::runtime_error(fmt::format("cannot save in the folder {}: its file system does not rename files ({})",
                                             shown, error.message()));
    }
}

}  // namespace

PosixFiles::PosixFiles(const std::string& persistentFolder, const std::string& temporaryFolder)
    : m_persistentFolder(PrepareFolder(persistentFolder)),
      m_cacheFolder(PrepareCacheFolder(persistentFolder, temporaryFolder)),
      m_temporaryFolder(m_cacheFolder.value_or(temporaryFolder)),
      m_folder(m_persistentFolder, O_RDONLY | O_DIRECTORY) {
    if (!m_folder) throw std::runtime_error(fmt::format("cannot open the folder {}", m_persistentFolder));
    CheckRenaming(m_folder.Get(), m_persistentFolder);
}

bool PosixFiles::IsInMissingCacheFolder(const std::string& path) const {
    return !m_cacheFolder && (path == m_temporaryFolder || path.starts_with(m_temporaryFolder + "/"));
}

PosixFiles::Place PosixFiles::At(const std::string& path) const {
    if (!path.starts_with(m_persistentFolder)) return {AT_FDCWD, path};
    std::string_view rest = std::string_view(path).substr(m_persistentFolder.size());
    if (!rest.empty() && rest.front() != '/') return {AT_FDCWD, path};
    while (rest.starts_with('/')) rest.remove_prefix(1);
    while (rest.ends_with('/')) rest.remove_suffix(1);
    return {m_folder.Get(), rest.empty() ? std::string(".") : std::string(rest)};
}

Files::Kind PosixFiles::KindAt(const Place& place) const {
    struct stat status{};
    if (fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Kind::MISSING : Kind::OTHER;
    }
    if (S_ISREG(status.st_mode)) return Kind::FILE;
    if (S_ISLNK(status.st_mode)) return Kind::LINK;
    return S_ISDIR(status.st_mode) ? Kind::FOLDER : Kind::OTHER;
}

void PosixFiles::NoticeRemovedFolder() {
    struct stat status{};
    if (m_hasToldOfRemoval || fstat(m_folder.Get(), &status) != 0 || status.st_nlink > 0) return;
    if (m_hasToldOfRemoval.exchange(true)) return;
    Log::Error("the data folder {} was removed while the game ran, so nothing more of this run can be saved",
               m_persistentFolder);
}

Files::Content ReadPlainFile(const std::string& path, std::size_t maxBytes, bool followLinks, int folder) {
    using enum Files::ReadFailure;
    const FileDescriptor file(folder, path, O_RDONLY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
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
    const Place place = At(path);
    struct stat status{};
    return fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

Files::Kind PosixFiles::KindOf(const std::string& path) const {
    return KindAt(At(path));
}

Files::Content PosixFiles::ReadContent(const std::string& path, std::size_t maxBytes) const {
    const Place place = At(path);
    return ReadPlainFile(place.name, maxBytes, false, place.folder);
}

std::optional<std::int64_t> PosixFiles::LastWriteTime(const std::string& path) const {
    const Place place = At(path);
    struct stat status{};
    if (fstatat(place.folder, place.name.c_str(), &status, 0) != 0) return std::nullopt;
    return status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / NANOSECONDS_PER_MILLISECOND;
}

std::vector<std::string> PosixFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    const Place place = At(folder);
    FileDescriptor listed(place.folder, place.name, O_RDONLY | O_DIRECTORY);
    if (!listed) return names;
    DIR* entries = fdopendir(listed.Get());
    if (!entries) return names;
    // The listing owns the descriptor from here on.
    listed.Release();
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(entries);
    std::ranges::sort(names);
    return names;
}

bool PosixFiles::CreateFolder(const std::string& path) {
    if (IsInMissingCacheFolder(path)) return false;
    const Place place = At(path);
    // From the open folder, which is never made again once it has been removed.
    const std::error_code error = MakeFolders(place.folder, place.name);
    if (error && place.folder != AT_FDCWD) NoticeRemovedFolder();
    if (error) {
        Log::Error("{} cannot be made a folder ({}), so nothing is put in it", path, error.message());
        return false;
    }
    // A link to a folder elsewhere would take the game's files there.
    if (KindAt(place) != Kind::FOLDER) {
        Log::Error("{} is not a folder of its own, so nothing is put in it; it is left as it is", path);
        return false;
    }
    return true;
}

bool PosixFiles::Rename(const std::string& from, const std::string& to) {
    const Place target = At(to);
    if (const Kind kind = KindAt(target); kind != Kind::MISSING && kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so nothing is renamed over it; it is left as it is", to);
        return false;
    }
    const Place source = At(from);
    return renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()) == 0;
}

bool PosixFiles::Delete(const std::string& path) {
    const Place place = At(path);
    const Kind kind = KindAt(place);
    if (kind == Kind::MISSING) return true;
    if (kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so it is not deleted; it is left as it is", path);
        return false;
    }
    return unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT;
}

bool PosixFiles::Write(const std::string& path, std::string_view bytes) {
    constexpr int FLAGS = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    // Told of once, when the files were opened.
    if (IsInMissingCacheFolder(path)) {
        errno = EROFS;
        return false;
    }
    const Place place = At(path);
    FileDescriptor file(place.folder, place.name, FLAGS);
    if (!file && errno == EEXIST) {
        // A draft left by a crash, or a link planted at its name: only the name goes.
        const Kind kind = KindAt(place);
        if (kind == Kind::FOLDER || kind == Kind::OTHER) {
            Log::Error("{} is not a plain file, so nothing is written there; it is left as it is", path);
            return false;
        }
        if (unlinkat(place.folder, place.name.c_str(), 0) != 0 && errno != ENOENT) return false;
        file = FileDescriptor(place.folder, place.name, FLAGS);
    }
    if (!file) {
        if (errno == ENOENT) NoticeRemovedFolder();
        return false;
    }
    fchmod(file.Get(), PRIVATE_FILE);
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
    const Place place = At(path);
    const FileDescriptor file(place.folder, place.name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    // EINVAL: this file system has nothing to wait for.
    return file && (fsync(file.Get()) == 0 || errno == EINVAL);
}

}  // namespace platform
