#pragma once

#include <memory>

#include "core/haptics/haptic_type.h"
#include "core/haptics/haptics_base.h"
#include "engine/scene/component.h"

namespace VNHaptics::Haptics {

/// Vibrates when asked and on every press of a control, if the device can and the player wants it.
class HapticsManager final : public engine::Component {
public:
    using HapticType = Haptics::HapticType;

    static constexpr const char* DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";

    void Initialise();

    bool Supported() const { return m_supported; }
    /// The player's switch, which is saved. It is not the component's own.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    void Trigger(HapticType type);
    /// Each gap is a random part of `timeBetweenHapticsBurst` seconds.
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType, bool useRealTime);

private:
    void OnUpdate() override;
    engine::Routine Burst(int count, float longestGap, HapticType type, bool useRealTime);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
};

}  // namespace VNHaptics::Haptics
