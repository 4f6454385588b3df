#pragma once

#include "engine/base/event.h"

namespace VNGameSettings::GameSettings {

struct GameSettingsEvents {
    using BasicEvent = engine::Event<>;

    /// A document has arrived from the backend. Taking a stale cached copy does not count.
    static inline BasicEvent GameSettingsUpdated;

    static constexpr engine::Sender SendGameSettingsUpdatedEvent{GameSettingsUpdated};
};

}  // namespace VNGameSettings::GameSettings
