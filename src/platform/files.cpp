#include "platform/files.h"

#include <fmt/core.h>

#include "platform/log.h"

namespace platform {
namespace {

bool IsForeign(Files::Kind kind) {
    return kind == Files::Kind::FOLDER || kind == Files::Kind::OTHER;
}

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

bool Files::Replace(const std::string& path, std::string_view bytes) {
    if (const Kind kind = KindOf(path); kind != Kind::MISSING && kind != Kind::FILE) {
        Log::Error("{} is not a plain file, so it is not replaced; it is left as it is", path);
        return false;
    }
    // A few names, so that a planted folder or pipe cannot stop the saving for good.
    constexpr int MAX_DRAFT_NAMES = 8;
    std::string draft = path + ".tmp";
    for (int copy = 2; IsForeign(KindOf(draft)); ++copy) {
        Log::Error("{} is not a plain file, so no draft is written there; it is left as it is", draft);
        if (copy > MAX_DRAFT_NAMES) return false;
        draft = fmt::format("{}.tmp-{}", path, copy);
    }
    if (Write(draft, bytes) && Sync(draft) && Rename(draft, path)) return Sync(FolderOf(path));
    Delete(draft);
    return false;
}

std::string Files::DamagedName(const std::string& path) const {
    std::string aside = path + ".damaged";
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);
    return aside;
}

std::optional<std::string> Files::KeepAside(const std::string& path, std::string_view bytes) {
    std::string aside = DamagedName(path);
    if (!Replace(aside, bytes)) return std::nullopt;
    return aside;
}

bool Files::MoveAsideWhatIsNoFile(const std::string& path) {
    const Kind kind = KindOf(path);
    if (kind == Kind::MISSING || kind == Kind::FILE) return true;
    const std::string aside = DamagedName(path);
    if (!Rename(path, aside)) {
        Log::Error("{} is not a plain file and could not be moved aside", path);
        return false;
    }
    Log::Warning("{} was not a plain file; it is kept as {}", path, aside);
    return true;
}

}  // namespace platform
