#include "platform/desktop/folder_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {

FolderLock::FolderLock(const std::string& folder) : m_file(folder + "/lock", O_RDWR | O_CREAT) {
    if (m_file && flock(m_file.Get(), LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) throw std::runtime_error("another game is already using the data folder " + folder);
    throw std::system_error(error, std::generic_category(), "cannot write to the folder " + folder);
}

}  // namespace platform
