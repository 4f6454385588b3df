#pragma once

#include "engine/base/event.h"

namespace VNGameCore::Events {

struct VNLoadEvents {
    /// The loading screen's last blocker has left.
    static inline engine::Event<> LoadScreenClosedEvent;

    static constexpr engine::Sender SendLoadScreenClosedEvent{LoadScreenClosedEvent};
};

struct GameCoreEvents {
    static inline engine::Event<> LevelCompleted;

    static constexpr engine::Sender SendLevelCompletedEvent{LevelCompleted};
};

}  // namespace VNGameCore::Events
