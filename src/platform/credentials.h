#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Protected storage for the few secrets of a player. Writes last at once. Main thread only.
class Credentials {
public:
    virtual ~Credentials() = default;

    virtual std::optional<std::string> Get(const std::string& name) = 0;
    /// A failure is logged, without the secret, and gives false.
    virtual bool Set(const std::string& name, const std::string& secret) = 0;
    /// Secrets that belong together, written in one step where the storage allows it.
    virtual bool SetTogether(const std::vector<std::pair<std::string, std::string>>& secrets) {
        bool isStored = true;
        for (const auto& [name, secret] : secrets) isStored = Set(name, secret) && isStored;
        return isStored;
    }
    virtual void Delete(const std::string& name) = 0;
    /// Writes the secrets again where their storage lost them while the game ran, as a file that was deleted.
    virtual void Keep() {}
    /// False when the last read could not reach the storage, or found it locked, so that a secret it did not give may
    /// still be in it; true when the storage answered.
    virtual bool IsReadable() const { return true; }
    /// Every copy of the secret that the storage holds, the one that Get gives first: an earlier generation, or a copy
    /// that a damaged file repeats, may be the sound one where the first is not.
    virtual std::vector<std::string> Generations(const std::string& name) {
        std::optional<std::string> secret = Get(name);
        return secret ? std::vector<std::string>{std::move(*secret)} : std::vector<std::string>{};
    }
    /// Has storage that did not answer asked again, without waiting for it; a later Get gives what it answers.
    virtual void AskAgain() {}
};

}  // namespace platform
