#include "backend/client/auth_details.h"

#include <algorithm>
#include <utility>

#include "backend/cache/response_object_handler.h"
#include "core/utils/digests.h"
#include "core/utils/time_utils.h"
#include "platform/credentials.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"

using namespace VNCore::Utils;

namespace VNServer::Server {

namespace {

constexpr const char* CREATION_KEY = "authCreationKey";
/// Kept beside the key, so that a key damaged in a way that still reads, a flipped bit, is known as damaged.
constexpr const char* KEY_CHECK = "authCreationKeyCheck";
constexpr const char* PLAYER_ID = "authPlayerId";
constexpr const char* INSTALL_ID = "authInstallId";
constexpr const char* EDITION_ID = "authGameEditionId";
constexpr const char* EDITION_VERSION = "authGameEditionVersion";
constexpr const char* ACCESS_TOKEN = "facebookAccessToken";
constexpr const char* RESOURCE_VARIANT = "authResourceVariant";
constexpr const char* FREEZE_REQUESTS = "freezeRequests";

platform::Preferences& Preferences() {
    return platform::Service<platform::Preferences>();
}

std::string LoadSecret(const char* name) {
    return platform::Service<platform::Credentials>().Get(name).value_or("");
}

/// An empty secret is not written: it may only be one that a locked store did not give out in this run.
bool SaveSecret(const char* name, const std::string& secret) {
    return secret.empty() || platform::Service<platform::Credentials>().Set(name, secret);
}

std::string CheckOf(const std::string& key) {
    return Crypto::GetHMAC(KEY_CHECK, key);
}

/// The player id goes with its key, in one write, so that neither can outlive the other or be paired with another.
bool SaveIdentity(const std::string& playerId, const std::string& key) {
    if (key.empty()) return true;
    std::vector<std::pair<std::string, std::string>> secrets = {{CREATION_KEY, key}, {KEY_CHECK, CheckOf(key)}};
    if (!playerId.empty()) secrets.emplace_back(PLAYER_ID, playerId);
    return platform::Service<platform::Credentials>().SetTogether(secrets);
}

}  // namespace

void AuthDetails::TakeKey() {
    auto& credentials = platform::Service<platform::Credentials>();
    std::vector<std::string> keys = credentials.Generations(CREATION_KEY);
    const std::vector<std::string> checks = credentials.Generations(KEY_CHECK);
    const auto sound = std::ranges::find_if(
        keys, [&checks](const std::string& key) { return std::ranges::find(checks, CheckOf(key)) != checks.end(); });
    const auto chosen = sound != keys.end() ? sound : keys.begin();
    ++keyGeneration;
    m_otherKeys.clear();
    if (chosen == keys.end()) {
        authCreationKey.clear();
        return;
    }
    if (chosen != keys.begin()) {
        platform::Log::Warning("the signing key in the newest copy does not match its check; an earlier copy is taken");
    }
    authCreationKey = *chosen;
    m_isKeyToBeWritten = chosen != keys.begin() || credentials.Get(KEY_CHECK) != CheckOf(authCreationKey);
    keys.erase(chosen);
    m_otherKeys = std::move(keys);
}

bool AuthDetails::TryAnotherKey() {
    if (m_otherKeys.empty()) return false;
    authCreationKey = m_otherKeys.front();
    m_otherKeys.erase(m_otherKeys.begin());
    ++keyGeneration;
    m_isKeyToBeWritten = true;
    return true;
}

void AuthDetails::KeyAccepted() {
    if (!std::exchange(m_isKeyToBeWritten, false)) return;
    if (SaveIdentity(authPlayerId, authCreationKey)) {
        platform::Log::Info("the signing key of player {} is written again, with its check", authPlayerId);
    }
}

void AuthDetails::LoadFromPlayerPreferences() {
    const platform::Preferences& preferences = Preferences();
    TakeKey();
    const bool hasAnswered = platform::Service<platform::Credentials>().IsReadable();
    facebookAccessToken = LoadSecret(ACCESS_TOKEN);
    // The id kept with the key belongs to it; the preferences hold it too, and were its only home once.
    const std::string keptId = LoadSecret(PLAYER_ID);
    authPlayerId = keptId.empty() ? preferences.GetString(PLAYER_ID) : keptId;
    if (authCreationKey.empty() && !authPlayerId.empty() && hasAnswered) {
        // It could never sign a request again: a new player is made instead.
        platform::Log::Warning("the signing key of player {} is lost, so a new player is made", authPlayerId);
        lostPlayerId = std::exchange(authPlayerId, "");
    } else if (keptId.empty() && !authPlayerId.empty()) {
        SaveIdentity(authPlayerId, authCreationKey);
    }
    authInstallId = preferences.GetString(INSTALL_ID);
    authGameEditionId = preferences.GetString(EDITION_ID);
    authGameEditionVersion = preferences.GetString(EDITION_VERSION);
    authResourceVariant = preferences.GetString(RESOURCE_VARIANT);
    freezeRequests = preferences.GetInt(FREEZE_REQUESTS) == 1;
}

void AuthDetails::AskForKeyAgain() {
    if (!IsAwaitingKey()) return;
    platform::Service<platform::Credentials>().AskAgain();
    TakeKey();
    if (!authCreationKey.empty()) {
        platform::Log::Info("the signing key of player {} is back", authPlayerId);
    } else if (platform::Service<platform::Credentials>().IsReadable()) {
        // The player's fetch, which waited for the key, fails unsigned, and a new player is made as after any
        // failed fetch.
        platform::Log::Warning("the signing key of player {} is lost, so a new player is made", authPlayerId);
        lostPlayerId = std::exchange(authPlayerId, "");
        Preferences().SetString(PLAYER_ID, "");
    }
}

void AuthDetails::Forget() {
    lostPlayerId = std::exchange(authPlayerId, "");
    authCreationKey.clear();
    m_otherKeys.clear();
    ++keyGeneration;
    auto& credentials = platform::Service<platform::Credentials>();
    credentials.Delete(CREATION_KEY);
    credentials.Delete(KEY_CHECK);
    credentials.Delete(PLAYER_ID);
    Preferences().SetString(PLAYER_ID, "");
    Preferences().Flush();
}

void AuthDetails::SaveToPlayerPreferences() const {
    platform::Preferences& preferences = Preferences();
    // A player whose key was lost could never sign a request again; without the id, the next start makes a new one.
    if (SaveIdentity(authPlayerId, authCreationKey)) preferences.SetString(PLAYER_ID, authPlayerId);
    SaveSecret(ACCESS_TOKEN, facebookAccessToken);
    preferences.SetString(INSTALL_ID, authInstallId);
    preferences.SetString(EDITION_ID, authGameEditionId);
    preferences.SetString(EDITION_VERSION, authGameEditionVersion);
    preferences.SetInt(FREEZE_REQUESTS, freezeRequests ? 1 : 0);
    preferences.Flush();
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& response) {
    if (!response.HasNewCredentials()) return;
    authPlayerId = *response.GetObjectId();
    authCreationKey = response.GetCreationKey();
    m_otherKeys.clear();
    m_isKeyToBeWritten = false;
    ++keyGeneration;
    authResourceVariant = Preferences().GetString(RESOURCE_VARIANT);
    SaveToPlayerPreferences();
}

void AuthDetails::initAuthInstallId(std::int32_t seed) {
    authInstallId = Crypto::GetHMAC(std::to_string(TimeUtils::GetEpochTimeMills()), std::to_string(seed));
}

void AuthDetails::Logout() {
    Preferences().DeleteAll();
    Preferences().Flush();
}

}  // namespace VNServer::Server
