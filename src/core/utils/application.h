#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VNCore::Utils {

/// The application's version, and how versions compare.
class Application {
public:
    static std::string GetApplicationVersion() { return "1.3.8.1767"; }
    /// The first `depth` parts, at least one, filled up with zeros.
    static std::string GetApplicationVersion(int depth);
    /// Compares as many parts as `versionToCompare` has; one that `version` lacks counts as 0. Throws
    /// std::invalid_argument on reaching a part that is no integer.
    static bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);
};

struct BuildTime {
    static constexpr std::int64_t BUILD_TIME = 1630673487169;
};

}  // namespace VNCore::Utils
