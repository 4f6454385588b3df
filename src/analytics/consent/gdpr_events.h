#pragma once

#include "engine/base/event.h"

namespace VNGDPR::GDPR {

/// Announces, after every evaluation of consent, whether the player may be tracked.
struct GDPREvents {
    static inline engine::Event<bool> GDPRCanTrackEvent;
    /// The same value, two seconds later.
    static inline engine::Event<bool> DelayedGDPRCanTrackEvent;

    static constexpr engine::Sender SendGDPRCanTrackEvent{GDPRCanTrackEvent};
    static constexpr engine::Sender SendDelayedGDPRCanTrackEvent{DelayedGDPRCanTrackEvent};
};

}  // namespace VNGDPR::GDPR
