/*
 * Reads and replaces whole text files through the platform's Files service. A read tries the given
 * name first and takes the ".txt" one only when the first does not exist; a failed write or read
 * throws rather than returning.
 */
#include "core/utils/file_utils.h"

#include <stdexcept>

#include "core/utils/encoding.h"
#include "platform/files.h"
#include "platform/service.h"

namespace VNCore::Utils {

std::optional<std::string> FileUtils::ReadTextFile(const std::string& fileName) {
    const auto& files = platform::Service<platform::Files>();
    for (const std::string& path : {fileName, fileName + ".txt"}) {
        if (!files.Exists(path)) continue;
        const auto bytes = files.Read(path);
        // An exact name that exists but cannot be read ends the search here, so the ".txt" file
        // never stands in for it.
        if (!bytes) throw std::runtime_error("cannot read " + path);
        return std::string(WithoutByteOrderMark(*bytes));
    }
    return std::nullopt;
}

void FileUtils::CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::string_view contents) {
    auto& files = platform::Service<platform::Files>();
    const std::string path = folder + "/" + fileName;
    if (!files.CreateFolder(folder) || !files.Replace(path, contents)) throw std::runtime_error("cannot write " + path);
}

void FileUtils::CreateWriteTextFile(const std::string& folder, const std::string& fileName, std::int64_t contents) {
    CreateWriteTextFile(folder, fileName, std::to_string(contents));
}

}  // namespace VNCore::Utils
