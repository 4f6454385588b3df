#pragma once

#include <string>

#include "platform/desktop/file_descriptor.h"

namespace platform {

/// Keeps other games out of a data folder for as long as it lives, or until the process ends, however it ends.
class FolderLock {
public:
    /// Throws std::runtime_error when the folder is taken or cannot be written to.
    explicit FolderLock(const std::string& folder);

private:
    FileDescriptor m_folder;
};

}  // namespace platform
