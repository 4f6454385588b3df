/*
 * Forwards vibration requests and the player's switch to the haptics manager, testing the handle
 * on every call so that callers need no check of their own.
 */
#pragma once

#include "core/arbor.h"
#include "core/haptics/haptics_manager.h"

namespace VNCore {

/// Vibration and the player's switch for it. Without the haptics manager nothing vibrates, and the switch reads off.
class Arbor::HapticsAccess {
public:
    using HapticType = VNHaptics::Haptics::HapticType;

    explicit HapticsAccess(VNHaptics::Haptics::HapticsManager* hapticsManager) : m_hapticsManager(hapticsManager) {}

    void Trigger(HapticType hapticType) {
        if (m_hapticsManager) m_hapticsManager->Trigger(hapticType);
    }
    // This only starts the burst; the pulses follow over time in the manager's routine.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime) {
        if (m_hapticsManager)
            m_hapticsManager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime);
    }
    bool GetSupported() const { return m_hapticsManager && m_hapticsManager->Supported(); }
    bool GetEnabled() const { return m_hapticsManager && m_hapticsManager->Enabled(); }
    // Without the manager the choice is dropped, not saved for later.
    void SetEnabled(bool enabled) {
        if (m_hapticsManager) m_hapticsManager->SetEnabled(enabled);
    }

private:
    engine::Handle<VNHaptics::Haptics::HapticsManager> m_hapticsManager;
};

}  // namespace VNCore
