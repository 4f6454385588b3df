/*
 * Splits dotted versions into parts, reads missing parts as zero and compares the parts as
 * numbers.
 */
#include "core/utils/application.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace VNCore::Utils {
namespace {

using Parts = std::vector<std::string_view>;

std::string_view PartAt(const Parts& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : "0";
}

std::int64_t NumberAt(const Parts& parts, std::size_t index) {
    const std::string_view part = PartAt(parts, index);
    const auto number = engine::ParseInteger(part);
    if (!number) throw std::invalid_argument("\"" + std::string(part) + "\" is not part of a version");
    return *number;
}

}  // namespace

std::string Application::GetApplicationVersion(int depth) {
    // Kept in a variable because the parts are views into it.
    const std::string whole = GetApplicationVersion();
    const Parts parts = engine::Split(whole, '.');
    std::string version(parts.front());
    // For "1.3.8.1767" a depth of 2 gives "1.3" and a depth of 5 gives "1.3.8.1767.0". A depth
    // below 1 still gives "1".
    for (int i = 1; i < depth; ++i) version.append(".").append(PartAt(parts, static_cast<std::size_t>(i)));
    return version;
}

bool Application::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    const Parts ours = engine::Split(version, '.');
    const Parts theirs = engine::Split(versionToCompare, '.');
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const auto order = NumberAt(ours, i) <=> NumberAt(theirs, i);
        // The first difference decides: "1.9" precedes "1.10" because 9 < 10, though as text it
        // would sort after it. Equal versions fall through to false.
        if (order != 0) return order < 0;
    }
    return false;
}

}  // namespace VNCore::Utils
