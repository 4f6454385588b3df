#pragma once

#include "engine/base/event.h"

namespace VNCore {
class Table;
}

namespace VNServer::Requests {
struct Player;
}

namespace VNServer::Events {

/// What the backend client tells other modules. Raised on the main thread.
struct ServerEvents {
    using PlayerEvent = engine::Event<const Requests::Player&>;
    using ExtraDataEvent = engine::Event<const VNCore::Table&>;

    /// The player was created, so requests that need one can now be made.
    static inline PlayerEvent NewPlayer;
    static constexpr engine::Sender SendNewPlayerEvent{NewPlayer};

    /// The player was fetched or updated.
    static inline PlayerEvent GotPlayer;
    static constexpr engine::Sender SendGotPlayerEvent{GotPlayer};

    /// The "extra_data" of an answer.
    static inline ExtraDataEvent ExtraData;
    static constexpr engine::Sender SendExtraDataEvent{ExtraData};
};

}  // namespace VNServer::Events
