#pragma once

#include <memory>

#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNGameSettings::GameSettings {
class GameSettingsManager;
struct GameSettings;
}  // namespace VNGameSettings::GameSettings

namespace VNCore {

/// The remote settings. Most readers want one section, and settings/sections.h is the short way to it.
class Arbor::GameSettingsAccess {
public:
    using Document = std::shared_ptr<const VNGameSettings::GameSettings::GameSettings>;

    explicit GameSettingsAccess(VNGameSettings::GameSettings::GameSettingsManager* gameSettingsManager);

    /// The current document; starts a refresh when it is old. Both are null without a manager.
    Document GetGameSettings();
    Document GetDefaultGameSettings() const;

private:
    engine::Handle<VNGameSettings::GameSettings::GameSettingsManager> m_gameSettingsManager;
};

}  // namespace VNCore
