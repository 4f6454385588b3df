#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Files and folders, by full path. Nothing here throws: a failure gives false or nothing. Safe on any thread,
/// with one writer to a path at a time.
class Files {
public:
    virtual ~Files() = default;

    /// Both exist and have no slash at the end. The system may empty the temporary one between runs.
    virtual const std::string& PersistentFolder() const = 0;
    virtual const std::string& TemporaryFolder() const = 0;

    /// Of a file or a folder.
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// When the file was last written, in the Clock's epoch milliseconds.
    virtual std::optional<std::int64_t> LastWriteTime(const std::string& path) const = 0;
    /// The names of the entries, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Creates or replaces a file so that a crash at any moment leaves the old or the new content whole.
    bool Replace(const std::string& path, std::string_view bytes);
    /// The first free name of the form `path.damaged`, `path.damaged-2`, ... beside `path`, for keeping damaged data.
    std::string DamagedName(const std::string& path) const;
    /// Keeps `bytes` under DamagedName(path), before anything overwrites the damaged original. The name kept, or
    /// nothing when it could not be written.
    std::optional<std::string> KeepAside(const std::string& path, std::string_view bytes);

    /// Also makes the folders above it; true when it is there already.
    virtual bool CreateFolder(const std::string& path) = 0;
    /// Replaces whatever file is at `to`, in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file, or a folder with all in it; true when nothing was there.
    virtual bool Delete(const std::string& path) = 0;

protected:
    /// Writes in place a file that only this user may read.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file or folder is on the disk.
    virtual bool Sync(const std::string& path) = 0;
};

}  // namespace platform
