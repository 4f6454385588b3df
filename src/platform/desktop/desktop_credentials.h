#pragma once

#include "platform/credentials.h"
#include "platform/preferences.h"

namespace platform {

/// Secrets in a file of the persistent folder that only the user may read, with its previous generation beside it.
class FileCredentials final : public Credentials {
public:
    explicit FileCredentials(Files& files);

    std::optional<std::string> Get(const std::string& name) override;
    bool Set(const std::string& name, const std::string& secret) override;
    bool SetTogether(const std::vector<std::pair<std::string, std::string>>& secrets) override;
    void Delete(const std::string& name) override;
    void Keep() override { m_store.Flush(); }

private:
    Preferences m_store;
};

/// Secrets in the desktop's keyring; in the file whenever there is none or it refuses. A keyring that cannot be reached
/// or is locked makes the read unreadable rather than empty.
class KeyringCredentials final : public Credentials {
public:
    explicit KeyringCredentials(Files& files);

    std::optional<std::string> Get(const std::string& name) override;
    bool Set(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;
    void Keep() override { m_file.Keep(); }
    bool IsReadable() const override { return m_isReadable; }

private:
    /// Tells the secrets of one data folder from those of another.
    std::string m_folder;
    FileCredentials m_file;
    bool m_isReadable = true;
    bool m_hasToldOfRefusal = false;
};

}  // namespace platform
