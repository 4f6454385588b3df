/*
 * Listens for native messages under OBJECT_NAME and hands the text of the two known ones to their
 * handlers, ignoring any other name.
 */
#include "core/device/device_settings_manager.h"

#include "platform/phone/native_messages.h"

namespace VNCore::Utils {

void DeviceSettingsManager::OnCreate() {
    platform::NativeMessages::Listen(OBJECT_NAME, Bind(&DeviceSettingsManager::HandleMessage));
}

void DeviceSettingsManager::HandleMessage(std::string_view message, const std::string& text) {
    if (message == "_OnProductLocaleFetched") OnProductLocaleFetched(text);
    if (message == "_OnIDFAReceived") OnIDFAReceived(text);
}

}  // namespace VNCore::Utils
