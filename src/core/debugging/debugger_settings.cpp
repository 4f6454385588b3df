#include "core/debugging/debugger_settings.h"

#include "engine/assets/reflection.h"
#include "engine/base/strings.h"

namespace VNCore::Debugging {
namespace {

constexpr std::string_view SYSTEM_NAMES =
    "ADS ADS_BANNER ADS_INTERSTITIAL ADS_REWARD ANALYTICS ANALYTICS_STREAM ANIMATION ATTRIBUTION AUDIO BANK BOOTSTRAP "
    "CAMERA CLIENT_AB COSMETICS CROSS_PROMOTION DEVICE_SETTINGS GAMEPLAY GAME_SETTINGS GDPR HAPTICS HTTP_REQUEST IDFA "
    "INPUT INVENTORY LEVELS LOADING MARKET MUTATION_HISTORY NATIVE_MESSAGES NETWORK NOTIFICATIONS PHYSICS PLAYER "
    "POPUP_MANAGER PRIZE_BOX PRODUCTS PROGRESS RATING SAVE_DATA SCREEN_MANAGER SERVER SERVER_CACHE SPECIAL_OFFERS "
    "TEXT_MANAGER UI UPGRADES USE_STATS WEB_IMAGE WEB_RESOURCES XPROMO";

}  // namespace

void DebuggerSetting::Describe(engine::TypeBuilder<DebuggerSetting>& type) {
    type.Field("debugSystem", &DebuggerSetting::m_debugSystem).Field("isEnabled", &DebuggerSetting::m_isEnabled);
}

void DebuggerSettingsScriptable::Describe(engine::TypeBuilder<DebuggerSettingsScriptable>& type) {
    type.Field("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings)
        .Field("debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    for (const std::string_view name : engine::Split(SYSTEM_NAMES, ' ')) {
        m_debuggerSettings.emplace_back(std::string(name), DEFAULT_SYSTEM_VALUE);
    }
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    for (DebuggerSetting& setting : m_debuggerSettings) setting.SetEnabled(value);
}

}  // namespace VNCore::Debugging
