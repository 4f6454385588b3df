#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace platform {

/// An open file that child processes do not inherit. A file that it creates is private to the user.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : FileDescriptor(AT_FDCWD, path, flags) {}
    /// A path that does not begin with a slash is taken from the open folder `folder`.
    FileDescriptor(int folder, const std::string& path, int flags)
        : m_descriptor(openat(folder, path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            m_descriptor = std::exchange(other.m_descriptor, -1);
        }
        return *this;
    }
    ~FileDescriptor() { Close(); }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }
    bool Close() { return *this && close(std::exchange(m_descriptor, -1)) == 0; }
    /// Gives up the descriptor without closing it.
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

}  // namespace platform
