#pragma once

#include <map>
#include <memory>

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

/// Secrets in the desktop's keyring; in the file whenever there is none or it refuses. The keyring is asked on a thread
/// of its own, and no call may take longer than CALL_DEADLINE_SECONDS: one that cannot be reached, is locked or does
/// not answer in time makes the read unreadable rather than empty, and is asked again. The main thread waits for it at
/// the start, FIRST_ANSWER_WAIT_SECONDS at most, and for a write, CALL_DEADLINE_SECONDS at most and only while the
/// keyring answers: a write that it has not taken by then goes to the file, as every write does while it is locked or
/// silent. Items are keyed by an id kept in the data folder, `keyring_id`, so that they follow the folder when the home
/// is moved or renamed; an item of the earlier kind, keyed by the folder's path, is found and copied to the new kind.
class KeyringCredentials final : public Credentials {
public:
    static constexpr double CALL_DEADLINE_SECONDS = 1.5;
    /// The main thread waits no longer than this for the first answer, at the start.
    static constexpr double FIRST_ANSWER_WAIT_SECONDS = 0.5;
    /// A keyring that did not answer is asked again no sooner than this.
    static constexpr double ASK_AGAIN_SECONDS = 2;

    explicit KeyringCredentials(Files& files);
    ~KeyringCredentials() override;
    KeyringCredentials(const KeyringCredentials&) = delete;
    KeyringCredentials& operator=(const KeyringCredentials&) = delete;

    std::optional<std::string> Get(const std::string& name) override;
    bool Set(const std::string& name, const std::string& secret) override;
    bool SetTogether(const std::vector<std::pair<std::string, std::string>>& secrets) override;
    void Delete(const std::string& name) override;
    void Keep() override { m_file.Keep(); }
    bool IsReadable() const override { return m_isReadable; }
    std::vector<std::string> Generations(const std::string& name) override;
    void AskAgain() override;

    /// The thread that asks the keyring, and what it last found.
    struct Keyring;

private:
    /// Whether the keyring answered; logs once a run why it did not.
    bool HasAnswered();

    FileCredentials m_file;
    std::shared_ptr<Keyring> m_keyring;
    bool m_isReadable = true;
    bool m_hasToldOfRefusal = false;
    /// Whether the file gave out a secret in this run: then it is the store in use.
    bool m_hasFileServed = false;
};

}  // namespace platform
