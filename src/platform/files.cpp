/*
 * Builds the saving of whole files and the keeping of damaged ones on the few system steps that a
 * subclass supplies. Replace writes a draft beside the target, brings it to the disk and renames
 * it into place. KeepAside and SetAside keep damage under a name from DamagedName, unless
 * CopyOfSame finds the same bytes kept already. A failed save notes its reason per thread, so the
 * caller must ask for it on that same thread.
 */
#include "platform/files.h"

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

// A link is not counted, because Write removes one at the draft's name by itself.
bool IsForeign(Files::Kind kind) {
    return kind == Files::Kind::FOLDER || kind == Files::Kind::OTHER;
}

// The slash stays on, so that "/save" gives "/" and not an empty name; a bare "save" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes) const {
    Content content = ReadContent(path, maxBytes);
    switch (content.failure) {
        case ReadFailure::NOT_ALLOWED:
            Log::Error("{} may not be read by this user; it is left as it is", path);
            break;
        case ReadFailure::NOT_A_FILE:
            Log::Error("{} is not a plain file, so it is not read; it is left as it is", path);
            break;
        case ReadFailure::TOO_LARGE:
            Log::Error("{} is larger than any file the game writes, so it is not read", path);
            break;
        case ReadFailure::FAILED:
            Log::Error("{} could not be read", path);
            break;
        case ReadFailure::NONE:
        case ReadFailure::MISSING:
            break;
    }
    return std::move(content.bytes);
}

namespace {

// A later success does not reset these two, so they mean something only right after a failed
// write.
thread_local Files::WriteFailure t_lastWriteFailure = Files::WriteFailure::NONE;
thread_local int t_lastWriteError = 0;

// Call it before anything else that may set errno, which is why Replace deletes the draft only
// afterwards.
void NoteWriteFailure() {
    t_lastWriteError = errno;
    switch (t_lastWriteError) {
        case ENOSPC:
        case EDQUOT:
            t_lastWriteFailure = Files::WriteFailure::DISK_FULL;
            break;
        case EROFS:
            t_lastWriteFailure = Files::WriteFailure::READ_ONLY;
            break;
        case EACCES:
        case EPERM:
            t_lastWriteFailure = Files::WriteFailure::NOT_ALLOWED;
            break;
        case ENOENT:
            t_lastWriteFailure = Files::WriteFailure::GONE;
            break;
        default:
            t_lastWriteFailure = Files::WriteFailure::OTHER;
    }
}

std::string DraftName(const std::string& path, int copy) {
    return copy == 1 ? path + ".tmp" : fmt::format("{}.tmp-{}", path, copy);
}

std::string CopyName(const std::string& path, int copy) {
    return copy == 1 ? path + ".damaged" : fmt::format("{}.damaged-{}", path, copy);
}

/// Names for damage beyond the few copies, only ever taken by something that is no plain file and cannot be replaced.
constexpr int MAX_DAMAGED_NAMES = 4;
/// A few names, so that a planted folder or pipe that cannot be moved cannot stop the saving for good.
constexpr int MAX_DRAFT_NAMES = 8;

}  // namespace

Files::WriteFailure Files::LastWriteFailure() {
    return t_lastWriteFailure;
}

std::string Files::LastWriteFailureText() {
    switch (t_lastWriteFailure) {
        case WriteFailure::NONE:
            return "no reason was given";
        case WriteFailure::DISK_FULL:
            return "the disk is full";
        case WriteFailure::READ_ONLY:
            return "the disk or folder is read-only";
        case WriteFailure::NOT_ALLOWED:
            return "this user may not write there";
        case WriteFailure::GONE:
            return "the folder is gone";
        case WriteFailure::OTHER:
            break;
    }
    return t_lastWriteError != 0 ? std::generic_category().message(t_lastWriteError) : "the disk refused it";
}

bool Files::Replace(const std::string& path, std::string_view bytes) {
    if (const Kind kind = KindOf(path); kind != Kind::MISSING && kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so it is not replaced; it is left as it is", path);
        t_lastWriteFailure = WriteFailure::OTHER;
        t_lastWriteError = EISDIR;
        return false;
    }
    int copy = 1;
    std::string draft = DraftName(path, copy);
    // With a folder at "save.tmp", that folder is moved to "save.tmp.damaged" and the draft takes
    // its name; if it cannot be moved, "save.tmp-2" is tried, and so on up to "save.tmp-8".
    while (IsForeign(KindOf(draft)) && !MoveAsideWhatIsNoFile(draft)) {
        if (++copy > MAX_DRAFT_NAMES) {
            t_lastWriteFailure = WriteFailure::OTHER;
            t_lastWriteError = EEXIST;
            return false;
        }
        draft = DraftName(path, copy);
    }
    // A step that fails without setting errno must not be blamed on an older error.
    errno = 0;
    // The draft is synced before the rename; otherwise a crash could leave the final name on
    // content that never reached the disk.
    if (Write(draft, bytes) && Sync(draft) && Rename(draft, path)) {
        // The rename itself lasts only once the folder is synced. When that fails, the new content
        // is already at `path` and no draft is left to delete.
        if (Sync(FolderOf(path))) return true;
        NoteWriteFailure();
        return false;
    }
    NoteWriteFailure();
    Delete(draft);
    return false;
}

void Files::RemoveStaleDrafts(const std::string& path) {
    // Every name is tried, with no stop at a gap, since what held the earlier names may be gone by
    // now.
    for (int copy = 1; copy <= MAX_DRAFT_NAMES; ++copy) {
        const std::string draft = DraftName(path, copy);
        if (KindOf(draft) != Kind::FILE) continue;
        if (Delete(draft)) Log::Info("{} was a draft that a crash left; it is removed", draft);
    }
}

std::string Files::DamagedName(const std::string& path) const {
    if (!Exists(CopyName(path, 1))) return CopyName(path, 1);
    // With a folder at "save.damaged-2" this gives "save.damaged-3"; the fourth name is given
    // without a look, so the caller's write or rename may still fail there.
    for (int copy = 2; copy < MAX_DAMAGED_NAMES; ++copy) {
        const Kind kind = KindOf(CopyName(path, copy));
        if (kind == Kind::MISSING || kind == Kind::FILE) return CopyName(path, copy);
    }
    return CopyName(path, MAX_DAMAGED_NAMES);
}

namespace {

/// The copy of `path`'s damage that holds these very bytes, if one does.
std::optional<std::string> CopyOfSame(const Files& files, const std::string& path, std::string_view bytes) {
    for (int copy = 1; copy <= MAX_DAMAGED_NAMES; ++copy) {
        const std::string name = CopyName(path, copy);
        if (files.KindOf(name) != Files::Kind::FILE) continue;
        // A copy longer than `bytes` cannot be equal, so the limit spares reading it whole.
        const Files::Content kept = files.ReadContent(name, bytes.size());
        if (kept.bytes && *kept.bytes == bytes) return name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Files::KeepAside(const std::string& path, std::string_view bytes) {
    if (std::optional<std::string> same = CopyOfSame(*this, path, bytes)) return same;
    std::string aside = DamagedName(path);
    // The original at `path` is not touched; overwriting it is up to the caller.
    if (!Replace(aside, bytes)) return std::nullopt;
    return aside;
}

std::optional<std::string> Files::SetAside(const std::string& path, std::string_view what) {
    if (KindOf(path) != Kind::FILE) {
        Log::Error("{} {}, and is no plain file, so it is left as it is", path, what);
        return std::nullopt;
    }
    const Content content = ReadContent(path);
    // A file that cannot be read, or is too large, skips the comparison and is simply renamed.
    if (content.bytes) {
        // If the delete fails, the rename below is still tried.
        if (std::optional<std::string> same = CopyOfSame(*this, path, *content.bytes); same && Delete(path)) {
            Log::Warning("{} {}; it is kept as {} already", path, what, *same);
            return same;
        }
    }
    std::string aside = DamagedName(path);
    if (!Rename(path, aside)) {
        Log::Error("{} {} and could not be set aside", path, what);
        return std::nullopt;
    }
    Log::Warning("{} {}; it is kept as {}", path, what, aside);
    return aside;
}

bool Files::MoveAsideWhatIsNoFile(const std::string& path) {
    const Kind kind = KindOf(path);
    if (kind == Kind::MISSING || kind == Kind::FILE) return true;
    for (int copy = 1; copy <= MAX_DAMAGED_NAMES; ++copy) {
        const std::string aside = CopyName(path, copy);
        // Unlike DamagedName, this passes over every name in use, so that no copy kept before is
        // replaced.
        if (Exists(aside)) continue;
        if (!Rename(path, aside)) break;
        Log::Warning("{} was not a plain file; it is kept as {}", path, aside);
        return true;
    }
    Log::Error("{} is not a plain file and could not be moved aside", path);
    return false;
}

}  // namespace platform
