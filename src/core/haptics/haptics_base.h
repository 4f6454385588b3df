#pragma once

#include "core/haptics/haptic_type.h"

/// What performs the vibration on one kind of device.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    virtual bool IsSupported() const = 0;
    virtual void Trigger(VNHaptics::Haptics::HapticType type) = 0;
};

/// Gives the system's key-press feedback for every type.
class HapticsAndroid final : public HapticsBase {
public:
    bool IsSupported() const override;
    void Trigger(VNHaptics::Haptics::HapticType type) override;
};
