#include "platform/desktop/desktop_credentials.h"

#include <libsecret/secret.h>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

const SecretSchema SCHEMA = {
    "com.vornel.parade",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}  // namespace

FileCredentials::FileCredentials(Files& files)
    : m_store(files, files.PersistentFolder() + "/credentials.json", Preferences::Contents::SECRETS) {
    // Whatever was saved of a damaged file is written back whole at once, while the generation before is still there.
    m_store.Flush();
}

std::optional<std::string> FileCredentials::Get(const std::string& name) {
    if (!m_store.HasKey(name)) return std::nullopt;
    return m_store.GetString(name);
}

bool FileCredentials::Set(const std::string& name, const std::string& secret) {
    m_store.SetString(name, secret);
    return m_store.Flush();
}

bool FileCredentials::SetTogether(const std::vector<std::pair<std::string, std::string>>& secrets) {
    for (const auto& [name, secret] : secrets) m_store.SetString(name, secret);
    return m_store.Flush();
}

void FileCredentials::Delete(const std::string& name) {
    m_store.DeleteKey(name);
    m_store.Flush();
}

KeyringCredentials::KeyringCredentials(Files& files) : m_folder(files.PersistentFolder()), m_file(files) {}

std::optional<std::string> KeyringCredentials::Get(const std::string& name) {
    // The file holds a secret only if the newest write missed the keyring.
    if (std::optional<std::string> secret = m_file.Get(name)) return secret;

    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&SCHEMA, nullptr, &error, "folder", m_folder.c_str(), "name",
                                               name.c_str(), nullptr);
    if (error) {
        // Without a keyring at all, the file holds everything; one that is there but refuses may hold the secret.
        const bool isMissing = error->domain == G_IO_ERROR ||
                               (error->domain == G_DBUS_ERROR && (error->code == G_DBUS_ERROR_SERVICE_UNKNOWN ||
                                                                  error->code == G_DBUS_ERROR_NAME_HAS_NO_OWNER));
        if (!isMissing) {
            m_isReadable = false;
            Log::Warning("the keyring did not give out {}: {}", name, error->message);
        }
        g_error_free(error);
    }
    if (!found) return std::nullopt;
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

bool KeyringCredentials::Set(const std::string& name, const std::string& secret) {
    const std::string label = "Parade: " + name;
    if (!secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, nullptr,
                                    "folder", m_folder.c_str(), "name", name.c_str(), nullptr)) {
        return m_file.Set(name, secret);
    }
    m_file.Delete(name);
    return true;
}

void KeyringCredentials::Delete(const std::string& name) {
    secret_password_clear_sync(&SCHEMA, nullptr, nullptr, "folder", m_folder.c_str(), "name", name.c_str(), nullptr);
    m_file.Delete(name);
}

}  // namespace platform
