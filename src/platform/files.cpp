#include "platform/files.h"

namespace platform {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

bool Files::Replace(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    if (Write(draft, bytes) && Sync(draft) && Rename(draft, path)) return Sync(FolderOf(path));
    Delete(draft);
    return false;
}

}  // namespace platform
