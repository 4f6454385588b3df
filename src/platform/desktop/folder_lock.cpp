#include "platform/desktop/folder_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {

// The lock is on the folder itself, since a file in it could be deleted or replaced while a game runs.
FolderLock::FolderLock(const std::string& folder) : m_folder(folder, O_RDONLY | O_DIRECTORY) {
    if (m_folder && flock(m_folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) throw std::runtime_error("another game is already using the data folder " + folder);
    throw std::system_error(error, std::generic_category(), "cannot lock the folder " + folder);
}

}  // namespace platform
