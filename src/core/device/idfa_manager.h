#pragma once

#include "core/events/core_events.h"

namespace VNCore::IDFA {

/// Asks for permission to track across applications where the system has such a question. This platform has none, so
/// every request is finished at once.
class VNIDFAManager final : public engine::Tracked {
public:
    /// How long a platform that does ask would let a new player be.
    static constexpr int NUM_DAYS_TIME_DELAY = 3;

    void Initialise() { Events::CoreEvents::SendOnIDFACompleted(); }

    void TryShowIDFAPopUp(const engine::Action& finishedCallback) {
        if (finishedCallback) finishedCallback();
    }
    void TryShowSoftIDFAPopUp(const engine::Action& finishedCallback) { TryShowIDFAPopUp(finishedCallback); }
    void TryShowHardIDFAPopUp(const engine::Action& finishedCallback) { TryShowIDFAPopUp(finishedCallback); }
    void TryShowUsingTimeDelay(const engine::Action& finishedCallback) { TryShowIDFAPopUp(finishedCallback); }
    void SetExistingTrackingEnabled() {}
};

}  // namespace VNCore::IDFA
