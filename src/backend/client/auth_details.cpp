#include "backend/client/auth_details.h"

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

/// The player id goes with its key, in one write, so that neither can outlive the other or be paired with another.
bool SaveIdentity(const std::string& playerId, const std::string& key) {
    if (key.empty()) return true;
    std::vector<std::pair<std::string, std::string>> secrets = {{CREATION_KEY, key}};
    if (!playerId.empty()) secrets.emplace_back(PLAYER_ID, playerId);
    return platform::Service<platform::Credentials>().SetTogether(secrets);
}

}  // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    const platform::Preferences& preferences = Preferences();
    authCreationKey = LoadSecret(CREATION_KEY);
    const bool hasAnswered = platform::Service<platform::Credentials>().IsReadable();
    facebookAccessToken = LoadSecret(ACCESS_TOKEN);
    // The id kept with the key belongs to it; the preferences hold it too, and were its only home once.
    const std::string keptId = LoadSecret(PLAYER_ID);
    authPlayerId = keptId.empty() ? preferences.GetString(PLAYER_ID) : keptId;
    if (authCreationKey.empty() && !authPlayerId.empty() && hasAnswered) {
        // It could never sign a request again: a new player is made instead.
        platform::Log::Warning("the signing key of player {} is lost, so a new player is made", authPlayerId);
        authPlayerId.clear();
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
    authCreationKey = LoadSecret(CREATION_KEY);
    if (!authCreationKey.empty()) {
        platform::Log::Info("the signing key of player {} is back", authPlayerId);
    } else if (platform::Service<platform::Credentials>().IsReadable()) {
        platform::Log::Warning("the signing key of player {} is lost, so the next start makes a new player",
                               authPlayerId);
        authPlayerId.clear();
        Preferences().SetString(PLAYER_ID, "");
    }
}

void AuthDetails::Forget() {
    authPlayerId.clear();
    authCreationKey.clear();
    auto& credentials = platform::Service<platform::Credentials>();
    credentials.Delete(CREATION_KEY);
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
