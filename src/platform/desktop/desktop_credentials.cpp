#include "platform/desktop/desktop_credentials.h"

#include <libsecret/secret.h>

#include <utility>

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
    if (std::optional<std::string> secret = m_file.Get(name)) {
        m_isReadable = true;
        return secret;
    }

    // Only a keyring that answers can say that a secret is not there: one that cannot be reached, or is locked, may
    // hold it all the same.
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&SCHEMA, nullptr, &error, "folder", m_folder.c_str(), "name",
                                               name.c_str(), nullptr);
    std::string why;
    if (error) {
        why = error->message;
        g_error_free(error);
    } else if (!found) {
        // A locked item does not come out of a lookup, but a search that unlocks nothing still finds it.
        GList* items = secret_password_search_sync(&SCHEMA, SECRET_SEARCH_ALL, nullptr, &error, "folder",
                                                   m_folder.c_str(), "name", name.c_str(), nullptr);
        if (error) {
            why = error->message;
            g_error_free(error);
        } else if (items) {
            why = "it is locked";
        }
        g_list_free_full(items, g_object_unref);
    }
    m_isReadable = why.empty();
    if (!m_isReadable && !std::exchange(m_hasToldOfRefusal, true)) {
        Log::Warning("the keyring did not give out {} ({}); it is asked again at the next save", name, why);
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
