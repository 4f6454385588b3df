#pragma once

#include <atomic>
#include <optional>

#include "platform/desktop/file_descriptor.h"
#include "platform/files.h"

namespace platform {

/// A plain file that the user or the system named, links followed, waiting for no writer: nothing when there is none
/// or it is larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes = Files::MAX_READ_BYTES);
/// A plain file, and why not when it is not one; a link at the name is followed only when asked. A relative path is
/// taken from the open folder `folder`.
Files::Content ReadPlainFile(const std::string& path, std::size_t maxBytes, bool followLinks, int folder = AT_FDCWD);

/// The machine's own file system. Names inside the persistent folder are taken from the folder that was opened at the
/// start, wherever it is moved while the game runs; once it is removed, nothing is made there, nor the folder again.
class PosixFiles : public Files {
public:
    /// Makes both folders; throws std::runtime_error when the persistent one cannot be made or written to. Where the
    /// temporary one cannot, nothing is kept there, and the log says so once.
    PosixFiles(const std::string& persistentFolder, const std::string& temporaryFolder);

    const std::string& PersistentFolder() const override { return m_persistentFolder; }
    const std::string& TemporaryFolder() const override { return m_temporaryFolder; }

    bool Exists(const std::string& path) const override;
    Kind KindOf(const std::string& path) const override;
    using Files::ReadContent;
    Content ReadContent(const std::string& path, std::size_t maxBytes) const override;
    std::optional<std::int64_t> LastWriteTime(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    bool CreateFolder(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;

protected:
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Sync(const std::string& path) override;

private:
    /// The open folder that a name is taken from, and the name from there.
    struct Place {
        int folder;
        std::string name;
    };
    Place At(const std::string& path) const;
    Kind KindAt(const Place& place) const;
    /// Tells the log once that the persistent folder is gone, when it is.
    void NoticeRemovedFolder();

    /// Of a cache folder that could not be had, which keeps nothing.
    bool IsInMissingCacheFolder(const std::string& path) const;

    std::string m_persistentFolder;
    std::optional<std::string> m_cacheFolder;
    std::string m_temporaryFolder;
    FileDescriptor m_folder;
    /// Files are used from workers too.
    std::atomic<bool> m_hasToldOfRemoval = false;
};

}  // namespace platform
