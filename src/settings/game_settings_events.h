#pragma once

#include "engine/base/event.h"

namespace VNGameSettings::GameSettings {

struct GameSettingsEvents {
    /// A document has arrived from the backend. Taking a stale cached copy does not count.
    static inline engine::Event<> GameSettingsUpdated;

    static constexpr engine::Sender SendGameSettingsUpdatedEvent{GameSettingsUpdated};
};

}  // namespace VNGameSettings::GameSettings
