#pragma once

#include <cerrno>

#include "platform/desktop/posix_files.h"

namespace test {

/// Real files whose changing operations (write, sync, rename, delete, create folder) fail when told to. A failing write
/// leaves half of its bytes behind.
class FaultyFiles final : public platform::PosixFiles {
public:
    enum class Fault {
        /// That one operation fails.
        ONCE,
        /// It and all after it fail, as after a crash or on a full disk.
        FROM_THEN_ON
    };

    using PosixFiles::PosixFiles;

    /// Counts from now; 0 is the next operation. A failing operation leaves `error` in errno, as the system would.
    void FailOperation(int index, Fault fault = Fault::ONCE, int error = EIO);
    void StopFailing();
    /// Whether the fault has struck since it was set.
    bool HasFailed() const { return m_hasFailed; }

    bool CreateFolder(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;

private:
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Sync(const std::string& path) override;
    bool Strikes();

    std::optional<int> m_countdown;
    Fault m_fault = Fault::ONCE;
    int m_error = EIO;
    bool m_hasFailed = false;
};

}  // namespace test
