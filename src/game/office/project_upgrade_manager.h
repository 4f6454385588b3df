#pragma once

#include "core/utils/mono_singleton.h"

/// Registers the game's one upgrade, the office, with the kit, and keeps it in step with the settings.
class ProjectUpgradeManager : public VNCore::Utils::MonoSingleton<ProjectUpgradeManager> {
private:
    void OnCreate() override;
    void OnStart() override;
    void Config();
    void GameSettingsReceived();
};
