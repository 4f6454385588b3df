#include "platform/desktop/desktop_credentials.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <utility>

#include "platform/flat_json.h"

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

const SecretSchema SCHEMA = {
    "com.vornel.parade",
    SECRET_SCHEMA_NONE,
    {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

void AddCopy(std::vector<std::string>& copies, std::string secret) {
    if (!secret.empty() && std::ranges::find(copies, secret) == copies.end()) copies.push_back(std::move(secret));
}

/// Every text of the object, those of a repeated name too.
void AddCopies(std::map<std::string, std::vector<std::string>>& copies, std::string_view json) {
    const FlatObject object = ReadFlatObject(json);
    for (const auto& [key, value] : object.entries) {
        if (const auto* text = std::get_if<std::string>(&value)) AddCopy(copies[key], *text);
    }
    for (const FlatObject::Damage& damage : object.damage) {
        if (!damage.isRepeat) continue;
        for (const auto& [key, value] : ReadFlatObject("{" + damage.bytes + "}").entries) {
            if (const auto* text = std::get_if<std::string>(&value)) AddCopy(copies[key], *text);
        }
    }
}

/// What the file, its generation before and the damage kept aside from it hold, in that order.
std::map<std::string, std::vector<std::string>> ReadEveryCopy(const Files& files, const std::string& path) {
    std::map<std::string, std::vector<std::string>> copies;
    for (const std::string& generation : {path, path + ".previous"}) {
        if (const auto bytes = files.Read(generation)) AddCopies(copies, *bytes);
    }
    // Each entry set aside is a line of its own.
    for (const std::string& aside : {path + ".damaged", path + ".damaged-2"}) {
        const std::optional<std::string> bytes = files.Read(aside);
        for (std::string_view rest = bytes ? std::string_view(*bytes) : ""; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            AddCopies(copies, "{" + std::string(rest.substr(0, end)) + "}");
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return copies;
}

}  // namespace

FileCredentials::FileCredentials(Files& files)
    : m_copies(ReadEveryCopy(files, files.PersistentFolder() + "/credentials.json")),
      m_store(files, files.PersistentFolder() + "/credentials.json", Preferences::Contents::SECRETS) {
    // Whatever was saved of a damaged file is written back whole at once, while the generation before is still there.
    m_store.Flush();
}

std::optional<std::string> FileCredentials::Get(const std::string& name) {
    if (!m_store.HasKey(name)) return std::nullopt;
    return m_store.GetString(name);
}

std::vector<std::string> FileCredentials::Generations(const std::string& name) {
    std::vector<std::string> generations;
    if (std::optional<std::string> current = Get(name)) AddCopy(generations, std::move(*current));
    if (const auto copies = m_copies.find(name); copies != m_copies.end()) {
        for (const std::string& copy : copies->second) AddCopy(generations, copy);
    }
    return generations;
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
