/*
 * Makes a uniquely named folder under the system's temporary one and removes it again, or empties
 * a folder that has to stay.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace test {

TemporaryFolder::TemporaryFolder()
    : m_path(std::filesystem::canonical(std::filesystem::temp_directory_path()) / "parade-test-XXXXXX") {
    // mkdtemp writes over the six X's in place, so m_path names the real folder afterwards.
    if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void EmptyFolder(const std::string& path) {
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(path)) {
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace test
