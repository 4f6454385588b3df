/*
 * Names the kinds of vibration a caller can ask for; HapticsAndroid performs them all alike.
 */
#pragma once

namespace VNHaptics::Haptics {

enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

}  // namespace VNHaptics::Haptics
