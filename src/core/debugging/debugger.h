#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"

namespace VNCore::Debugging {

/// The framework's logging facade. Its output is switched off in every build, so these calls write nothing; what must
/// be seen goes to platform::Log.
class Debugger {
public:
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    /// A logging switch that a game adds to the shared ones.
    struct System {
        std::string name;
        bool enableLogging;
    };

    static constexpr const char* WHITE = "C0C0C0FF";
    static constexpr const char* RED = "FF0000FF";
    static constexpr const char* BLUE = "00FFFFFF";
    static constexpr const char* GREEN = "00FF00FF";
    static constexpr const char* YELLOW = "FFFF00FF";
    static constexpr const char* BLACK = "000000FF";
    static constexpr const char* DEBUG_STRING_WITH_COLOUR = "<color=#{0}>{1}</color>";

    /// Loads the settings asset, so that a fault in it shows at start-up.
    static void Init(const std::vector<System>& gameSystems = {});

    static void Log(std::string_view /*message*/, std::string_view /*system*/ = {}) {}
    static void Log(std::string_view /*message*/, Colour /*colour*/, std::string_view /*system*/ = {}) {}
    static void Warning(std::string_view /*message*/, std::string_view /*system*/ = {}) {}
    static void Error(std::string_view /*message*/, std::string_view /*system*/ = {}) {}
    static void LogInternal(std::string_view /*message*/, Severity /*severity*/) {}
    static void ErrorInternal(std::string_view /*message*/) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
    static void LogHashtableAsJson(const Table& /*table*/) {}
    static void PrintHashTableAsServerObject(const Table& /*table*/) {}
    static void PrintDictionaryAsServerObject(const Table& /*table*/) {}
    static void PrintHashTableKeys(const Table& /*table*/) {}

    static void SetLoggingEnabled(std::string_view /*system*/, bool /*enabled*/) {}
    static void SetLoggingLevel(Severity /*level*/) {}
    static void EnableAllSystems(bool /*enabled*/) {}
    static void EnableDebugPopups(bool /*enabled*/) {}
    static void CloseFileStream() {}
    static void IgnoreStackTrace(std::string stackTrace) { s_ignoreDebug.insert(std::move(stackTrace)); }

    /// "RRGGBBAA"; white for an unknown colour.
    static std::string_view GetColour(Colour colour);
    static std::string GetTabs(int level);
    /// The table as JSON-like text, one member a line, indented by tabs from `level`.
    static std::string ServerObjectAsString(const Table& table, int level = 0);

private:
    static inline std::set<std::string> s_ignoreDebug;
};

}  // namespace VNCore::Debugging
