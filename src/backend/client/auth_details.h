#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VNServer::Server {

class ResponseObjectHandler;

/// The device's backend credentials; "" stands for absent. The signing key and the social network's token are kept in
/// protected storage and nowhere else, the rest in the preferences.
struct AuthDetails {
    void LoadFromPlayerPreferences();
    /// Also flushes the preferences.
    void SaveToPlayerPreferences() const;
    /// Takes and saves the player id and the signing key of a creation answer; nothing when it lacks either.
    void SaveAuth(const ResponseObjectHandler& response);
    void initAuthInstallId(std::int32_t seed);
    /// A player whose key its storage did not give out, because it could not be reached or was locked: it stays
    /// the player, and its requests wait.
    bool IsAwaitingKey() const { return !authPlayerId.empty() && authCreationKey.empty(); }
    /// Reads the key again; when the storage now answers that it is not there, the player is given up.
    void AskForKeyAgain();
    /// For a key that the backend refused: the next copy of it that storage held, an earlier generation or a repeat,
    /// is tried instead. False when none is left.
    bool TryAnotherKey();
    /// The backend took a request signed with the key: a key that was taken from another copy than the first, or that
    /// had no check of its own beside it, is written again, so that the damaged copy goes.
    void KeyAccepted();
    /// Gives the player up, in the preferences and the protected storage too, so that a new one is made.
    void Forget();
    /// Empties the whole preference store.
    void Logout();

    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    /// The application version that the stored cache belongs to.
    std::string authGameEditionVersion;
    std::string facebookAccessToken;
    /// Only ever read.
    std::string authResourceVariant;
    bool freezeRequests = false;
    /// Rises whenever the key changes, so that a request signed with another can be told apart.
    int keyGeneration = 0;
    /// The player that this run gave up, to be told to the person playing; "" while there is none.
    std::string lostPlayerId;

private:
    /// Takes, of every copy of the key that storage holds, the first whose check stands beside it, or else the first.
    void TakeKey();

    /// Copies of the key not yet tried, in the order of trying.
    std::vector<std::string> m_otherKeys;
    bool m_isKeyToBeWritten = false;
};

}  // namespace VNServer::Server
