/*
 * Forwards both reads to the settings manager through a handle and answers null without one, so
 * callers must expect a null document.
 */
#include "settings/game_settings_access.h"

#include "settings/game_settings_manager.h"

namespace VNCore {

Arbor::GameSettingsAccess::GameSettingsAccess(VNGameSettings::GameSettings::GameSettingsManager* gameSettingsManager)
    : m_gameSettingsManager(gameSettingsManager) {}

// Not const, since the manager's read may start a fetch.
Arbor::GameSettingsAccess::Document Arbor::GameSettingsAccess::GetGameSettings() {
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

Arbor::GameSettingsAccess::Document Arbor::GameSettingsAccess::GetDefaultGameSettings() const {
    return m_gameSettingsManager ? m_gameSettingsManager->GetDefaultGameSettings() : nullptr;
}

}  // namespace VNCore
