/*
 * Builds the list of logging switches from the same macro that defines the enumeration, so names
 * and values cannot drift apart. The macro's text is split into names, and the settings
 * constructor adds one switch for each.
 */
#include "core/debugging/debugger_settings.h"

#include "engine/assets/reflection.h"
#include "engine/base/strings.h"

namespace VNCore::Debugging {
namespace {

#define PARADE_QUOTE(...) #__VA_ARGS__
// The extra step is needed because # does not expand its argument: PARADE_QUOTE alone would give
// the text PARADE_SHARED_SYSTEMS and not the list.
#define PARADE_TEXT_OF(...) PARADE_QUOTE(__VA_ARGS__)
constexpr std::string_view SYSTEM_NAMES = PARADE_TEXT_OF(PARADE_SHARED_SYSTEMS);

}  // namespace

engine::EnumNames<SharedSystems::Systems> NamesOf(SharedSystems::Systems) {
    engine::EnumNames<SharedSystems::Systems> names;
    for (const std::string_view name : engine::Split(SYSTEM_NAMES, ',')) {
        // The count so far is the value, since the enumerators are numbered from 0: ADS gets 0 and
        // ADS_BANNER gets 1. Giving an enumerator an explicit value would break this.
        names.emplace_back(engine::Trim(name), static_cast<SharedSystems::Systems>(names.size()));
    }
    return names;
}

std::string_view DebuggerSetting::SystemName() const {
    // The value serves as an index, and at() rejects one outside the list.
    return NamesOf(m_debugSystem).at(static_cast<std::size_t>(m_debugSystem)).first;
}

void DebuggerSetting::Describe(engine::TypeBuilder<DebuggerSetting>& type) {
    type.Field("debugSystem", &DebuggerSetting::m_debugSystem).Field("isEnabled", &DebuggerSetting::m_isEnabled);
}

void DebuggerSettingsScriptable::Describe(engine::TypeBuilder<DebuggerSettingsScriptable>& type) {
    type.Field("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings)
        .Field("debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    for (const auto& [name, system] : NamesOf(SharedSystems::Systems())) {
        m_debuggerSettings.emplace_back(system, DEFAULT_SYSTEM_VALUE);
    }
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    for (DebuggerSetting& setting : m_debuggerSettings) setting.SetEnabled(value);
}

}  // namespace VNCore::Debugging
