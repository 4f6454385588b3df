#pragma once

#include "engine/scene/component.h"
#include "settings/game_settings_manager.h"

namespace VNGameSettings::Interface {

/// A settings document as an asset. Its file has the keys of the backend's document.
struct GameSettingsScriptable {
    static engine::Asset<GameSettingsScriptable> FromData(const engine::Data& data);

    GameSettings::GameSettingsManager::Document gameSettings;
};

/// Where the designer names the default settings.
class GameSettingsInterface final : public engine::Component, public GameSettings::GameSettingsManager::IDelegate {
public:
    static void Describe(engine::TypeBuilder<GameSettingsInterface>& type);

    GameSettings::GameSettingsManager::Document GetGameSettings() const override;

private:
    engine::Asset<GameSettingsScriptable> m_gameSettingsScriptable;
};

}  // namespace VNGameSettings::Interface
