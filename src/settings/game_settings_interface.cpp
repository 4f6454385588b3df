/*
 * Reads a settings document from an asset's data and hands it to the settings manager as the
 * default, through the component field that names the asset.
 */
#include "settings/game_settings_interface.h"

#include "engine/scene/describe.h"
#include "settings/document/game_settings.h"
#include "settings/document/section_reader.h"

using namespace engine;

namespace VNGameSettings::Interface {

PARADE_COMPONENT(GameSettingsInterface);

Asset<GameSettingsScriptable> GameSettingsScriptable::FromData(const Data& data) {
    auto asset = std::make_shared<GameSettingsScriptable>();
    asset->gameSettings = std::make_shared<GameSettings::GameSettings>(Read<GameSettings::GameSettings>(data));
    return asset;
}

void GameSettingsInterface::Describe(TypeBuilder<GameSettingsInterface>& type) {
    type.Field("gameSettingsScriptable", &GameSettingsInterface::m_gameSettingsScriptable);
}

GameSettings::GameSettingsManager::Document GameSettingsInterface::GetGameSettings() const {
    // Null when no asset is set; GameSettingsManager::Initialise then makes a blank document
    // instead.
    return m_gameSettingsScriptable ? m_gameSettingsScriptable->gameSettings : nullptr;
}

}  // namespace VNGameSettings::Interface
