#pragma once

#include <string>
#include <string_view>

namespace drive {

class Drive;

/// Carries out one line of the tool's language (docs/drive.md) and gives its answer: one line of JSON, without the line
/// break. A command that fails is answered, never thrown.
std::string Execute(Drive& drive, std::string_view line);

}  // namespace drive
