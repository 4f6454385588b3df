#pragma once

#include <string_view>
#include <vector>

#include "core/debugging/shared_systems.h"
#include "engine/assets/asset.h"

namespace VNCore::Debugging {

/// The logging switch of one system.
class DebuggerSetting {
public:
    static void Describe(engine::TypeBuilder<DebuggerSetting>& type);

    DebuggerSetting() = default;
    DebuggerSetting(SharedSystems::Systems debugSystem, bool isEnabled)
        : m_debugSystem(debugSystem), m_isEnabled(isEnabled) {}

    SharedSystems::Systems DebugSystem() const { return m_debugSystem; }
    std::string_view SystemName() const;
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    DebuggerSetting Clone() const { return *this; }

private:
    SharedSystems::Systems m_debugSystem{};
    bool m_isEnabled = false;
};

/// The asset that holds the logging switches. A new one has every system, switched off, in the order of their names.
class DebuggerSettingsScriptable {
public:
    static constexpr const char* RESOURCE_PATH = "DebuggerSettings/DebuggerSettings";
    static constexpr bool DEFAULT_SYSTEM_VALUE = false;

    static void Describe(engine::TypeBuilder<DebuggerSettingsScriptable>& type);

    DebuggerSettingsScriptable();

    const std::vector<DebuggerSetting>& Settings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = false;
};

}  // namespace VNCore::Debugging
