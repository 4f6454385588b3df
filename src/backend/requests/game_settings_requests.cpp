#include "backend/requests/game_settings_requests.h"

namespace VNServer::Requests {

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                                              ResponseCallback cache) {
    options.Queue({.endpoint = "games-settings", .cacheObjectIDs = {"settings"}, .cacheToDisk = true}, std::move(error),
                  std::move(success), std::move(cache));
}

void GameSettingsServer::GetGameSettings(std::int32_t cacheTimeout) {
    GameSettingsRequest::RequestGameSettings(
        OptionsWith(cacheTimeout), Forward(m_delegate, &IDelegate::GetGameSettingsFail),
        Forward(m_delegate, &IDelegate::GetGameSettingsSuccess), Forward(m_delegate, &IDelegate::GetGameSettingsCache));
}

}  // namespace VNServer::Requests
