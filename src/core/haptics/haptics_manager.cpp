/*
 * Performs vibration for direct requests, timed bursts and presses on controls. All three go
 * through Trigger, which checks the device's support and the player's saved switch each time.
 * Initialise has to run first: until then the device counts as unsupported and nothing vibrates.
 */
#include "core/haptics/haptics_manager.h"

#include "core/core_access.h"
#include "core/input/pressed_control.h"
#include "core/save_data/buckets.h"
#include "core/stats/toggle_report.h"
#include "engine/base/random.h"

namespace VNHaptics::Haptics {

using namespace engine;
using VNCore::Arbor;
using VNCore::SaveData::BucketHaptic;

void HapticsManager::Initialise() {
    m_haptics = std::make_unique<HapticsAndroid>();
    m_supported = m_haptics->IsSupported();
}

bool HapticsManager::Enabled() const {
    // Reads as on until the player has saved a choice.
    return Arbor::Core()->GetBool(BucketHaptic::HAPTIC_ENABLED, true);
}

void HapticsManager::SetEnabled(bool enabled) {
    Arbor::Core()->SetBool(BucketHaptic::HAPTIC_ENABLED, enabled);
    VNCore::Stats::ReportToggle("Haptics", enabled);
}

void HapticsManager::Trigger(HapticType type) {
    // `m_supported` also guards the pointer, as it can be true only once Initialise has made
    // `m_haptics`.
    if (m_supported && Enabled()) m_haptics->Trigger(type);
}

void HapticsManager::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                                  bool useRealTime) {
    StartRoutine(Burst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime));
}

Routine HapticsManager::Burst(int count, float longestGap, HapticType type, bool useRealTime) {
    for (int i = 0; i < count; ++i) {
        // Each pulse checks the switch anew, so turning haptics off silences the rest of a running
        // burst. A count of zero or less gives no pulse.
        Trigger(type);
        // With a longest gap of 0.2 seconds and a draw of 0.5, the wait is 0.1 seconds.
        const float gap = longestGap * Entropy::Range(0.0f, 1.0f);
        co_await (useRealTime ? RealSeconds(gap) : Seconds(gap));
    }
}

void HapticsManager::OnUpdate() {
    if (VNCore::Input::WasControlPressed(DONT_TRIGGER_HAPTIC_TAG)) Trigger(HapticType::SELECTION);
}

}  // namespace VNHaptics::Haptics
