#include "platform/desktop/desktop_credentials.h"

#include <fmt/core.h>
#include <libsecret/secret.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <ranges>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "platform/flat_json.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* SCHEMA_NAME = "com.vornel.parade";
/// Items are keyed by the data folder's own id.
const SecretSchema SCHEMA = {
    SCHEMA_NAME,
    SECRET_SCHEMA_NONE,
    {{"data", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};
/// The kind of item kept before, keyed by the data folder's path.
constexpr const char* EARLIER_KEY = "folder";
constexpr const char* ID_FILE = "keyring_id";
constexpr int ID_BYTES = 16;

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
    // What is no plain file is the store's to tell of.
    const auto read = [&files](const std::string& name) {
        return files.KindOf(name) == Files::Kind::FILE ? files.Read(name) : std::nullopt;
    };
    for (const std::string& generation : {path, path + ".previous"}) {
        if (const auto bytes = read(generation)) AddCopies(copies, *bytes);
    }
    // Each entry set aside is a line of its own.
    for (const std::string& aside : {path + ".damaged", path + ".damaged-2"}) {
        const std::optional<std::string> bytes = read(aside);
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

namespace {

using Secrets = std::map<std::string, std::string>;
using SteadyClock = std::chrono::steady_clock;

bool IsDataId(const std::string& text) {
    return text.size() == 2 * ID_BYTES && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The data folder's own id, made once, with its generation before beside it as the other files have.
std::string DataIdOf(Files& files) {
    const std::string path = files.PersistentFolder() + "/" + ID_FILE;
    const std::string previous = path + ".previous";
    std::string id = files.Read(path).value_or("");
    if (!IsDataId(id)) {
        if (files.Exists(path)) files.SetAside(path, "is damaged");
        id = files.Read(previous).value_or("");
    }
    if (!IsDataId(id)) {
        std::array<unsigned char, ID_BYTES> bytes{};
        if (RAND_bytes(bytes.data(), ID_BYTES) != 1) return "";
        id.clear();
        for (const unsigned char byte : bytes) id += fmt::format("{:02x}", byte);
    }
    if (files.Read(path) != id && !files.Replace(path, id)) {
        Log::Warning("{} could not be written: {}", path, Files::LastWriteFailureText());
    }
    if (files.Read(previous) != id) files.Replace(previous, id);
    return id;
}

/// The player id that the preferences name, to tell this folder's items of the earlier kind from another's.
std::string PlayerIdInPreferences(const Files& files) {
    const std::string folder = files.PersistentFolder();
    for (const std::string& path : {folder + "/preferences.json", folder + "/preferences.json.previous"}) {
        for (const auto& [key, value] : ReadFlatObject(files.Read(path).value_or("")).entries) {
            const auto* text = std::get_if<std::string>(&value);
            if (key == "authPlayerId" && text && !text->empty()) return *text;
        }
    }
    return "";
}

std::string AttributeOf(GHashTable* attributes, const char* name) {
    const auto* value = static_cast<const char*>(g_hash_table_lookup(attributes, name));
    return value ? value : "";
}

GHashTable* NewAttributes(std::initializer_list<std::pair<const char*, std::string>> entries) {
    GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    for (const auto& [name, value] : entries) g_hash_table_insert(attributes, g_strdup(name), g_strdup(value.c_str()));
    return attributes;
}

struct PendingCall {
    static void Done(GObject*, GAsyncResult* result, gpointer self) {
        static_cast<PendingCall*>(self)->result = G_ASYNC_RESULT(g_object_ref(result));
    }
    GAsyncResult* result = nullptr;
};

/// Why a call failed, or "" when it did not.
struct Failure {
    std::string why;
    bool isSilent = false;
};

}  // namespace

struct KeyringCredentials::Keyring {
    enum class State { ASKING, ANSWERED, LOCKED, SILENT, UNREACHABLE };
    struct WriteOutcome {
        bool isDone = false;
        bool isStored = false;
    };
    struct Write {
        std::vector<std::pair<std::string, std::string>> secrets;
        bool isDelete = false;
        std::shared_ptr<WriteOutcome> outcome = std::make_shared<WriteOutcome>();
    };

    // Set before the thread starts, then read by it alone.
    std::string dataId;
    std::string folder;
    std::string playerId;

    std::mutex lock;
    std::condition_variable changed;
    State state = State::ASKING;
    std::string why;
    /// What the keyring last gave, by name.
    Secrets secrets;
    /// Asked for, or under way.
    bool isReading = true;
    SteadyClock::time_point lastAsked = SteadyClock::now();
    std::deque<Write> writes;
    bool isStopping = false;
    GCancellable* running = nullptr;
    std::thread thread;

    void Run();

private:
    /// One call of libsecret, handed the cancellable and the callback, on this thread's context; it is cancelled at
    /// its deadline or when the keyring stops. The result is the caller's to unref.
    template <class Start>
    GAsyncResult* Await(Start start, Failure& failure);
    bool Connect(Failure& failure);
    /// The items that hold every attribute given, with their secrets where they are unlocked; null on failure.
    GList* Search(std::initializer_list<std::pair<const char*, std::string>> attributes, Failure& failure);
    bool Store(const std::string& name, const std::string& secret, Failure& failure);
    bool Clear(const std::string& name, Failure& failure);
    State Read(Secrets& found, Failure& failure);
    /// Items of the earlier kind, keyed by a path: this folder's, or else the one whose player the preferences name.
    State ReadEarlier(Secrets& found, Failure& failure);

    GMainContext* m_context = nullptr;
    SecretService* m_service = nullptr;
};

template <class Start>
GAsyncResult* KeyringCredentials::Keyring::Await(Start start, Failure& failure) {
    GCancellable* cancellable = g_cancellable_new();
    {
        const std::lock_guard guard(lock);
        if (isStopping) g_cancellable_cancel(cancellable);
        running = cancellable;
    }
    struct Deadline {
        GCancellable* cancellable;
        bool hasLapsed = false;
    } deadline{cancellable};
    GSource* timer = g_timeout_source_new(static_cast<guint>(CALL_DEADLINE_SECONDS * 1000));
    g_source_set_callback(
        timer,
        +[](gpointer data) -> gboolean {
            auto* lapsed = static_cast<Deadline*>(data);
            lapsed->hasLapsed = true;
            g_cancellable_cancel(lapsed->cancellable);
            return G_SOURCE_REMOVE;
        },
        &deadline, nullptr);
    g_source_attach(timer, m_context);
    PendingCall call;
    start(cancellable, &PendingCall::Done, &call);
    while (!call.result) g_main_context_iteration(m_context, TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);
    {
        const std::lock_guard guard(lock);
        running = nullptr;
    }
    g_object_unref(cancellable);
    if (deadline.hasLapsed) {
        failure = {fmt::format("it did not answer within {} s", CALL_DEADLINE_SECONDS), true};
    }
    return call.result;
}

bool KeyringCredentials::Keyring::Connect(Failure& failure) {
    if (m_service) return true;
    GAsyncResult* result = Await(
        [](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
            // A service of its own, not the one shared in the process, so that a keyring started again is met anew.
            secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, cancellable, done, data);
        },
        failure);
    GError* error = nullptr;
    m_service = secret_service_open_finish(result, &error);
    g_object_unref(result);
    if (error) {
        if (!failure.isSilent) failure.why = error->message;
        g_error_free(error);
    }
    return m_service != nullptr;
}

GList* KeyringCredentials::Keyring::Search(std::initializer_list<std::pair<const char*, std::string>> attributes,
                                           Failure& failure) {
    if (!Connect(failure)) return nullptr;
    GHashTable* table = NewAttributes(attributes);
    // No schema, so that the search names no attribute of its own: while a collection is locked, one that does finds
    // nothing of it, where a search by these attributes alone lists its items as locked.
    GAsyncResult* result = Await(
        [this, table](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
            secret_service_search(m_service, nullptr, table,
                                  static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
                                  cancellable, done, data);
        },
        failure);
    g_hash_table_unref(table);
    GError* error = nullptr;
    GList* items = secret_service_search_finish(m_service, result, &error);
    g_object_unref(result);
    if (error) {
        if (!failure.isSilent) failure.why = error->message;
        g_error_free(error);
        g_list_free_full(items, g_object_unref);
        return nullptr;
    }
    // An empty list is no failure: it stands for the list head of nothing found.
    return items ? items : static_cast<GList*>(g_list_alloc());
}

bool KeyringCredentials::Keyring::Store(const std::string& name, const std::string& secret, Failure& failure) {
    if (!Connect(failure)) return false;
    GHashTable* table = NewAttributes({{"data", dataId}, {"name", name}});
    SecretValue* value = secret_value_new(secret.c_str(), -1, "text/plain");
    const std::string label = "Parade: " + name;
    GAsyncResult* result = Await(
        [&](GCancellable* cancellable, GAsyncReadyCallback done, gpointer data) {
            secret_service_store(m_service, &SCHEMA, table, SECRET_COLLECTION_DEFAULT, label.c_str(), value,
                                 cancellable, done, data);
        },
        failure);
    secret_value_unref(value);
    g_hash_table_unref(table);
    GError* error = nullptr;
    const bool isStored = secret_service_store_finish(m_service, result, &error);
    g_object_unref(result);
    if (error) {
        if (!failure.isSilent) failure.why = error->message;
        g_error_free(error);
    }
    return isStored;
}

bool KeyringCredentials::Keyring::Clear(const std::string& name, Failure& failure) {
    if (!Connect(failure)) return false;
    GHashTable* table = NewAttributes({{"data", dataId}, {"name", name}});
    GAsyncResult* result =
        Await([&](GCancellable* cancellable, GAsyncReadyCallback done,
                  gpointer data) { secret_service_clear(m_service, &SCHEMA, table, cancellable, done, data); },
              failure);
    g_hash_table_unref(table);
    GError* error = nullptr;
    secret_service_clear_finish(m_service, result, &error);
    g_object_unref(result);
    if (!error) return true;
    if (!failure.isSilent) failure.why = error->message;
    g_error_free(error);
    return false;
}

namespace {

/// What the items of `items` that are of this game hold, by name, in groups named "data=ID" or "folder=PATH" for the
/// attribute that keys them; true when one of them is locked.
bool Collect(GList* items, std::map<std::string, Secrets>& found) {
    bool isLocked = false;
    for (GList* entry = items; entry; entry = entry->next) {
        auto* item = static_cast<SecretItem*>(entry->data);
        if (!item) continue;
        GHashTable* attributes = secret_item_get_attributes(item);
        const std::string schema = AttributeOf(attributes, "xdg:schema");
        const std::string data = AttributeOf(attributes, "data");
        const std::string folder = AttributeOf(attributes, EARLIER_KEY);
        const std::string name = AttributeOf(attributes, "name");
        g_hash_table_unref(attributes);
        // A locked item shows a schema of its keyring's own in place of the one it was stored with, so it may be ours
        // whatever it shows.
        if (secret_item_get_locked(item)) {
            isLocked = true;
            continue;
        }
        if ((!schema.empty() && schema != SCHEMA_NAME) || (data.empty() && folder.empty())) continue;
        SecretValue* value = secret_item_get_secret(item);
        const char* text = value ? secret_value_get_text(value) : nullptr;
        const std::string group = data.empty() ? fmt::format("{}={}", EARLIER_KEY, folder) : "data=" + data;
        if (text && *text && !name.empty()) found[group].emplace(name, text);
        if (value) secret_value_unref(value);
    }
    return isLocked;
}

void FreeItems(GList* items) {
    g_list_free_full(items, [](gpointer item) {
        if (item) g_object_unref(item);
    });
}

}  // namespace

KeyringCredentials::Keyring::State KeyringCredentials::Keyring::Read(Secrets& found, Failure& failure) {
    GList* items = Search({{"data", dataId}}, failure);
    if (!items) return failure.isSilent ? State::SILENT : State::UNREACHABLE;
    std::map<std::string, Secrets> groups;
    const bool isLocked = Collect(items, groups);
    FreeItems(items);
    if (isLocked) return State::LOCKED;
    found = std::move(groups["data=" + dataId]);
    return found.empty() ? ReadEarlier(found, failure) : State::ANSWERED;
}

KeyringCredentials::Keyring::State KeyringCredentials::Keyring::ReadEarlier(Secrets& found, Failure& failure) {
    GList* items = Search({{"name", "authCreationKey"}}, failure);
    if (!items) return failure.isSilent ? State::SILENT : State::UNREACHABLE;
    std::map<std::string, Secrets> keys;
    const bool isLocked = Collect(items, keys);
    FreeItems(items);
    // One of them may be this folder's.
    if (isLocked) return State::LOCKED;

    // Each key's companions: those kept by the same path, or by the same id, as when the folder's id was lost.
    std::map<std::string, Secrets> groups;
    for (const std::string& group : keys | std::views::keys) {
        const std::size_t equals = group.find('=');
        const std::string attribute = group.substr(0, equals);
        GList* held = Search({{attribute.c_str(), group.substr(equals + 1)}}, failure);
        if (!held) return failure.isSilent ? State::SILENT : State::UNREACHABLE;
        const bool isGroupLocked = Collect(held, groups);
        FreeItems(held);
        if (isGroupLocked) return State::LOCKED;
    }
    std::erase_if(groups, [](const auto& group) { return !group.second.contains("authCreationKey"); });
    auto chosen = groups.find(fmt::format("{}={}", EARLIER_KEY, folder));
    if (chosen == groups.end()) {
        chosen = std::ranges::find_if(groups, [this](const auto& group) {
            const auto id = group.second.find("authPlayerId");
            return !playerId.empty() && id != group.second.end() && id->second == playerId;
        });
    }
    // The only items of the game are this folder's, unless its preferences name another player.
    if (chosen == groups.end() && groups.size() == 1) {
        const auto id = groups.begin()->second.find("authPlayerId");
        if (playerId.empty() || id == groups.begin()->second.end()) chosen = groups.begin();
    }
    if (chosen == groups.end()) return State::ANSWERED;

    found = chosen->second;
    Log::Info("the keyring's items kept under {} are copied, to be found by the data folder's id", chosen->first);
    for (const auto& [name, secret] : found) {
        Failure failed;
        if (!Store(name, secret, failed)) Log::Warning("the keyring did not take {} again ({})", name, failed.why);
    }
    return State::ANSWERED;
}

void KeyringCredentials::Keyring::Run() {
    m_context = g_main_context_new();
    g_main_context_push_thread_default(m_context);
    std::unique_lock guard(lock);
    while (true) {
        changed.wait(guard, [this] { return isStopping || isReading || !writes.empty(); });
        if (isStopping) break;
        if (!writes.empty()) {
            Write write = std::move(writes.front());
            writes.pop_front();
            guard.unlock();
            bool isDone = true;
            Failure failure;
            for (const auto& [name, secret] : write.secrets) {
                isDone = (write.isDelete ? Clear(name, failure) : Store(name, secret, failure)) && isDone;
            }
            guard.lock();
            write.outcome->isDone = true;
            write.outcome->isStored = isDone;
            if (isDone) {
                for (const auto& [name, secret] : write.secrets) {
                    if (write.isDelete) {
                        secrets.erase(name);
                    } else {
                        secrets[name] = secret;
                    }
                }
            } else if (!failure.why.empty()) {
                Log::Warning("the keyring did not take a change ({})", failure.why);
            }
            changed.notify_all();
            continue;
        }
        guard.unlock();
        Secrets found;
        Failure failure;
        const State answer = Read(found, failure);
        if (answer == State::UNREACHABLE && m_service) g_clear_object(&m_service);
        guard.lock();
        state = answer;
        why = answer == State::LOCKED ? "it is locked" : failure.why;
        if (answer == State::ANSWERED) secrets = std::move(found);
        isReading = false;
        changed.notify_all();
    }
    guard.unlock();
    if (m_service) g_object_unref(m_service);
    // What the service's end left to be done on this context, such as the ends of its signal subscriptions.
    while (g_main_context_iteration(m_context, FALSE)) {
    }
    g_main_context_pop_thread_default(m_context);
    g_main_context_unref(m_context);
}

KeyringCredentials::KeyringCredentials(Files& files) : m_file(files), m_keyring(std::make_shared<Keyring>()) {
    m_keyring->dataId = DataIdOf(files);
    m_keyring->folder = files.PersistentFolder();
    m_keyring->playerId = PlayerIdInPreferences(files);
    const auto giveUp = [this](std::string why) {
        m_keyring->state = Keyring::State::UNREACHABLE;
        m_keyring->why = std::move(why);
        m_keyring->isReading = false;
    };
    if (m_keyring->dataId.empty()) {
        giveUp("the data folder has no id");
        return;
    }
    try {
        m_keyring->thread = std::thread([keyring = m_keyring] { keyring->Run(); });
    } catch (const std::system_error& error) {
        giveUp(fmt::format("no thread could be started for it: {}", error.what()));
        return;
    }
    // A keyring that answers at once has given what it holds before the first read, as it did when it was asked there.
    std::unique_lock guard(m_keyring->lock);
    const bool hasAnswered = m_keyring->changed.wait_for(
        guard, std::chrono::duration<double>(FIRST_ANSWER_WAIT_SECONDS), [this] { return !m_keyring->isReading; });
    if (!hasAnswered) m_keyring->why = fmt::format("it has not answered within {} s", FIRST_ANSWER_WAIT_SECONDS);
}

KeyringCredentials::~KeyringCredentials() {
    {
        const std::lock_guard guard(m_keyring->lock);
        m_keyring->isStopping = true;
        if (m_keyring->running) g_cancellable_cancel(m_keyring->running);
        m_keyring->changed.notify_all();
    }
    if (m_keyring->thread.joinable()) m_keyring->thread.join();
}

bool KeyringCredentials::HasAnswered() {
    const std::lock_guard guard(m_keyring->lock);
    const bool hasAnswered = m_keyring->state == Keyring::State::ANSWERED;
    // Without any keyring the file is where the secrets live, and once it has served them that is no news.
    const bool isFileTheStore = m_hasFileServed && m_keyring->state == Keyring::State::UNREACHABLE;
    if (!hasAnswered && !isFileTheStore && !m_keyring->why.empty() && !std::exchange(m_hasToldOfRefusal, true)) {
        Log::Warning("the keyring did not give out the player's secrets ({}); it is asked again", m_keyring->why);
    }
    return hasAnswered;
}

std::optional<std::string> KeyringCredentials::Get(const std::string& name) {
    // The file holds a secret only if the newest write missed the keyring.
    if (std::optional<std::string> secret = m_file.Get(name)) {
        m_isReadable = true;
        m_hasFileServed = true;
        return secret;
    }
    // Only a keyring that answers can say that a secret is not there: one that cannot be reached, is locked or does not
    // answer in time may hold it all the same.
    m_isReadable = HasAnswered();
    const std::lock_guard guard(m_keyring->lock);
    const auto found = m_keyring->secrets.find(name);
    if (found == m_keyring->secrets.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> KeyringCredentials::Generations(const std::string& name) {
    std::vector<std::string> generations = m_file.Generations(name);
    m_hasFileServed = m_hasFileServed || !generations.empty();
    m_isReadable = !generations.empty() || HasAnswered();
    const std::lock_guard guard(m_keyring->lock);
    if (const auto found = m_keyring->secrets.find(name); found != m_keyring->secrets.end()) {
        AddCopy(generations, found->second);
    }
    return generations;
}

void KeyringCredentials::AskAgain() {
    const std::lock_guard guard(m_keyring->lock);
    const auto now = SteadyClock::now();
    if (m_keyring->state == Keyring::State::ANSWERED || m_keyring->isReading || !m_keyring->thread.joinable() ||
        now - m_keyring->lastAsked < std::chrono::duration<double>(ASK_AGAIN_SECONDS)) {
        return;
    }
    m_keyring->lastAsked = now;
    m_keyring->isReading = true;
    m_keyring->changed.notify_all();
}

bool KeyringCredentials::Set(const std::string& name, const std::string& secret) {
    return SetTogether({{name, secret}});
}

bool KeyringCredentials::SetTogether(const std::vector<std::pair<std::string, std::string>>& secrets) {
    std::shared_ptr<Keyring::WriteOutcome> outcome;
    {
        std::unique_lock guard(m_keyring->lock);
        const bool isHeld = std::ranges::all_of(secrets, [this](const auto& secret) {
            const auto found = m_keyring->secrets.find(secret.first);
            return found != m_keyring->secrets.end() && found->second == secret.second;
        });
        // A keyring that is locked, silent or away would only keep the game waiting: the file takes them.
        if (m_keyring->state == Keyring::State::ANSWERED && !isHeld) {
            outcome = m_keyring->writes.emplace_back(Keyring::Write{secrets}).outcome;
            m_keyring->changed.notify_all();
            m_keyring->changed.wait_for(guard, std::chrono::duration<double>(CALL_DEADLINE_SECONDS),
                                        [&outcome] { return outcome->isDone; });
        }
        if (!isHeld && !(outcome && outcome->isStored)) {
            guard.unlock();
            return m_file.SetTogether(secrets);
        }
    }
    for (const auto& [name, secret] : secrets) {
        if (m_file.Get(name)) m_file.Delete(name);
    }
    return true;
}

void KeyringCredentials::Delete(const std::string& name) {
    {
        const std::lock_guard guard(m_keyring->lock);
        m_keyring->secrets.erase(name);
        if (m_keyring->thread.joinable()) {
            m_keyring->writes.push_back(Keyring::Write{{{name, ""}}, true});
            m_keyring->changed.notify_all();
        }
    }
    m_file.Delete(name);
}

}  // namespace platform
