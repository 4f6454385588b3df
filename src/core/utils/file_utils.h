#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VNCore::Utils {

/// Whole text files. A file that exists but cannot be read, or cannot be written, throws std::runtime_error.
class FileUtils {
public:
    /// Falls back on the name with ".txt" appended; nothing when neither exists.
    static std::optional<std::string> ReadTextFile(const std::string& fileName);
    /// Creates the folder if need be, and replaces the file.
    static void CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::string_view contents);
    static void CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::int64_t contents);
};

}  // namespace VNCore::Utils
