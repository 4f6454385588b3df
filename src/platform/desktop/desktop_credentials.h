#pragma once

#include <map>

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
    /// The current text first, then every other that the file, its generation before or its damage kept aside held
    /// when the store was opened, in that order.
    std::vector<std::string> Generations(const std::string& name) override;

private:
    /// Read before the store opens, since opening it sets aside a repeated name and may rewrite the generation before.
    std::map<std::string, std::vector<std::string>> m_copies;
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
