#pragma once

#include <string>

namespace test {

/// A new empty folder that is removed, with all in it, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

/// Removes everything in the folder but the folder itself, which the game holds open.
void EmptyFolder(const std::string& path);

}  // namespace test
