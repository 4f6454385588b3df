/*
 * Decides from the device's memory whether Android vibration is offered, and performs it through
 * the platform's haptics service.
 */
#include "core/haptics/haptics_base.h"

#include "platform/device.h"
#include "platform/phone/haptics.h"
#include "platform/service.h"

namespace {

constexpr int LEAST_MEMORY_MEGABYTES = 1024;

}  // namespace

// The limit itself passes: 1024 megabytes is supported, 1023 is not.
bool HapticsAndroid::IsSupported() const {
    return platform::Service<platform::Device>().memoryMegabytes >= LEAST_MEMORY_MEGABYTES;
}

void HapticsAndroid::Trigger(VNHaptics::Haptics::HapticType /*type*/) {
    platform::Service<platform::Haptics>().PerformKeyFeedback();
}
