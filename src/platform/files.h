#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Files and folders, by full path. Nothing here throws: a failure gives false or nothing. Safe on any thread,
/// with one writer to a path at a time. Anything at a name that is not a plain file (a folder where a file belongs, a
/// link, a pipe, a device) is refused with a log line and left as it is.
class Files {
public:
    /// Reads of the game's own files stop there, since none of them should come near it.
    static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

    enum class Kind { MISSING, FILE, FOLDER, LINK, OTHER };

    enum class ReadFailure {
        NONE,
        MISSING,
        /// The file is there, but this user may not read it.
        NOT_ALLOWED,
        /// Something other than a plain file is at the name.
        NOT_A_FILE,
        TOO_LARGE,
        FAILED
    };

    struct Content {
        std::optional<std::string> bytes;
        ReadFailure failure = ReadFailure::NONE;
    };

    virtual ~Files() = default;

    /// Both exist and have no slash at the end. The system may empty the temporary one between runs.
    virtual const std::string& PersistentFolder() const = 0;
    virtual const std::string& TemporaryFolder() const = 0;

    /// Of anything at the name, a link that leads nowhere included.
    virtual bool Exists(const std::string& path) const = 0;
    /// What is at the name itself, not what a link leads to; OTHER is a pipe, a device or a socket.
    virtual Kind KindOf(const std::string& path) const = 0;
    /// A plain file of at most `maxBytes`, and why not when it is not one; the caller tells the log.
    virtual Content ReadContent(const std::string& path, std::size_t maxBytes) const = 0;
    Content ReadContent(const std::string& path) const { return ReadContent(path, MAX_READ_BYTES); }
    /// The same, with a log line for anything but a file or no file.
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = MAX_READ_BYTES) const;
    /// When the file was last written, in the Clock's epoch milliseconds.
    virtual std::optional<std::int64_t> LastWriteTime(const std::string& path) const = 0;
    /// The names of the entries, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Why the last write of this thread that failed did so, as the system told it.
    enum class WriteFailure { NONE, DISK_FULL, READ_ONLY, NOT_ALLOWED, GONE, OTHER };
    static WriteFailure LastWriteFailure();
    /// The same in words for the log, e.g. "the disk is full".
    static std::string LastWriteFailureText();

    /// Creates or replaces a file so that a crash at any moment leaves the old or the new content whole. The draft
    /// beside it is always a new file, whatever was at its name before; a folder, pipe or device there is moved aside
    /// as MoveAsideWhatIsNoFile does, or else the draft takes the next name of the form `path.tmp-2`.
    bool Replace(const std::string& path, std::string_view bytes);
    /// Removes the drafts that a crash left beside `path`: plain files only, of the names that Replace gives them.
    /// For the owner of `path`, at the start, before anything writes it.
    void RemoveStaleDrafts(const std::string& path);

    /// Of the damage of one name, the first copy and the latest are kept: `path.damaged` and `path.damaged-2`.
    static constexpr int MAX_DAMAGED_COPIES = 2;
    /// Where damage of `path` goes next: `path.damaged` while it is free, else `path.damaged-2`, which the latest
    /// replaces; a later name only when something that is no plain file holds that one.
    std::string DamagedName(const std::string& path) const;
    /// Keeps `bytes` under DamagedName(path), before anything overwrites the damaged original; bytes that are kept
    /// already are not written again. The name they are kept under, or nothing when they could not be written.
    std::optional<std::string> KeepAside(const std::string& path, std::string_view bytes);
    /// Renames the damaged plain file at `path` out of the way of the next write, to DamagedName(path), and logs
    /// once "<path> <what>; it is kept as <name>", or that it could not be. A copy of the same bytes that is kept
    /// already takes its place. The name kept, or nothing when the file stays where it is.
    std::optional<std::string> SetAside(const std::string& path, std::string_view what);
    /// Moves whatever is at `path`, when it is not a plain file, to the first free name of the damaged ones, as it is:
    /// a link stays a link to the same place, a folder keeps what it holds. True when a plain file or nothing is at
    /// `path` afterwards.
    bool MoveAsideWhatIsNoFile(const std::string& path);

    /// Also makes the folders above it; true when it is there already, and not as a link.
    virtual bool CreateFolder(const std::string& path) = 0;
    /// Replaces whatever plain file is at `to`, in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a plain file; true when nothing was there. Anything else at the name is refused and left.
    virtual bool Delete(const std::string& path) = 0;

protected:
    /// Writes a new file that only this user may read. Nothing may be at the name but a plain file or a link, which
    /// goes first: what it leads to is never touched.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file or folder is on the disk.
    virtual bool Sync(const std::string& path) = 0;
};

}  // namespace platform
