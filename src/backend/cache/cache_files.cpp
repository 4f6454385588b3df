/*
 * Keeps the encoded cache on disk in two generations, so that a failed write or a damaged file
 * still leaves an older one to read. A write goes to an incoming file first and then moves up by
 * renames, from incoming to current and from current to previous. A read tries the due generation,
 * then another, then the older forms, and sets damaged generations aside. One mutex guards the
 * changes to the files, and m_currentIsDamaged carries what a read found over to the next write.
 */
#include "backend/cache/cache_files.h"

#include <fmt/core.h>

#include <cstdint>

#include "backend/cache/cache_serializer.h"
#include "core/utils/compression.h"
#include "engine/base/saturate.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"

using VNCore::Utils::Compression;

namespace VNServer::Server {

namespace {

// These two must equal GZIP_NAME followed by 1 and 2, because GetFileToLoad puts the names
// together that way and GetStreamForGZip compares its result with CURRENT_NAME.
constexpr std::string_view CURRENT_NAME = "tolva_cache.dat.gz1";
constexpr std::string_view PREVIOUS_NAME = "tolva_cache.dat.gz2";
constexpr std::string_view INCOMING_NAME = "tolva_cache.dat.new";
constexpr const char* FILE_TO_LOAD_KEY = "FILE_TO_LOAD";
constexpr int NO_CHOICE = -1;
constexpr std::size_t LENGTH_BYTES = 4;
// Far above what a player's cache holds, and still cheap to inflate.
constexpr std::size_t MAX_CONTENT_BYTES = std::size_t{16} << 20;
// Gzip adds a few bytes to each block that it cannot shrink.
constexpr std::size_t MAX_FRAMED_BYTES = MAX_CONTENT_BYTES + (std::size_t{1} << 16);

platform::Files& Disk() {
    return platform::Service<platform::Files>();
}

std::string PathOf(std::string_view name) {
    return Disk().PersistentFolder() + "/" + std::string(name);
}

bool Exists(std::string_view name) {
    return Disk().Exists(PathOf(name));
}

// Gives false in every case, so that a caller can log and fail in one return.
bool FailWrite(std::string_view reason) {
    platform::Log::Error("Failed to serialize. Reason: {}", reason);
    return false;
}

}  // namespace

std::string CacheFiles::Frame(std::string_view content) {
    std::string framed;
    // Lowest byte first: a content of 300 bytes, 0x012C, starts with 2C 01 00 00. The four bytes
    // hold any length that the write lets through.
    for (std::size_t byte = 0; byte < LENGTH_BYTES; ++byte) framed += static_cast<char>(content.size() >> (8 * byte));
    return framed + Compression::GZip(content);
}

std::optional<std::string> CacheFiles::Unframe(std::string_view framed) {
    if (framed.size() < LENGTH_BYTES) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t byte = 0; byte < LENGTH_BYTES; ++byte) {
        // The cast to an unsigned byte comes first, because a char of 0x80 or more may be negative
        // and would fill the higher bits with ones.
        length |= std::size_t{static_cast<std::uint8_t>(framed[byte])} << (8 * byte);
    }
    // A negative length reads as a huge one.
    if (length > MAX_CONTENT_BYTES) return std::nullopt;

    auto content = Compression::GUnzip(framed.substr(LENGTH_BYTES), length);
    // The inflated size must match the stored one exactly, so a stream that ends early or belongs
    // to another length counts as damaged.
    if (!content || content->size() != length) return std::nullopt;
    return content;
}

bool CacheFiles::ProcessFileCacheWrite(const CacheSerializer& snapshot) {
    const std::lock_guard lock(m_cacheWriteLock);
    const auto content = snapshot.Encode();
    if (!content || content->size() > MAX_CONTENT_BYTES) return FailWrite("the cache is too large or too deep");
    // Something put at one of these names while the game runs would stop every later write.
    for (const std::string_view name : {INCOMING_NAME, CURRENT_NAME, PREVIOUS_NAME}) {
        Disk().MoveAsideWhatIsNoFile(PathOf(name));
    }
    // Until this has succeeded neither generation is touched, so a full disk costs only the new
    // snapshot.
    if (!Disk().Replace(PathOf(INCOMING_NAME), Frame(*content))) {
        return FailWrite(
            fmt::format("{} could not be written: {}", PathOf(INCOMING_NAME), platform::Files::LastWriteFailureText()));
    }

    // With a good current file, it becomes the previous one. With a damaged one, that step is
    // skipped and the new file simply takes its name, which leaves the previous generation as it
    // was.
    const bool keepCurrent = Exists(CURRENT_NAME) && !m_currentIsDamaged;
    const bool hasRoom = !keepCurrent || Disk().Rename(PathOf(CURRENT_NAME), PathOf(PREVIOUS_NAME));
    // If only this second rename fails, the last good cache already bears the previous name, where
    // GetStreamForGZip finds it on its second attempt.
    if (!hasRoom || !Disk().Rename(PathOf(INCOMING_NAME), PathOf(CURRENT_NAME))) {
        Disk().Delete(PathOf(INCOMING_NAME));
        return FailWrite("the file could not be renamed");
    }
    m_currentIsDamaged = false;
    return true;
}

void CacheFiles::DeleteAll() {
    const std::lock_guard lock(m_cacheWriteLock);
    // The braces let the plain C strings become string views; without them the list would have two
    // element types and not compile.
    for (const std::string_view name : {CURRENT_NAME, PREVIOUS_NAME, {BZIP_NAME}, {BINARY_NAME}}) {
        if (!Disk().Delete(PathOf(name))) platform::Log::Warning("{} could not be removed", PathOf(name));
    }
}

void CacheFiles::SetAsideAll() {
    const std::lock_guard lock(m_cacheWriteLock);
    for (const std::string_view name : {CURRENT_NAME, PREVIOUS_NAME, {BZIP_NAME}, {BINARY_NAME}}) {
        if (Exists(name)) Disk().SetAside(PathOf(name), "is set aside");
    }
}

bool CacheFiles::HasGeneration() const {
    return Exists(CURRENT_NAME) || Exists(PREVIOUS_NAME);
}

bool CacheFiles::HasSnapshot() const {
    return HasGeneration() || Exists(BZIP_NAME) || Exists(BINARY_NAME);
}

std::optional<std::string> CacheFiles::ReadNewest() {
    {
        // A crash between writing a generation and naming it leaves only what the next write makes again.
        const std::lock_guard lock(m_cacheWriteLock);
        // The lock is given back before the readers run, since SetAside takes it again and a
        // std::mutex cannot be locked twice by one thread.
        Disk().RemoveStaleDrafts(PathOf(INCOMING_NAME));
        if (Disk().KindOf(PathOf(INCOMING_NAME)) == platform::Files::Kind::FILE &&
            Disk().Delete(PathOf(INCOMING_NAME))) {
            platform::Log::Info("{} was a generation that a crash left unnamed; it is removed", PathOf(INCOMING_NAME));
        }
    }
    std::optional<std::string> content = GetStreamForGZip();
    if (!content) content = GetStreamForBZip();
    if (!content) content = GetStreamForBinary();
    return content;
}

std::optional<std::string> CacheFiles::GetStreamForGZip() {
    constexpr int ATTEMPTS = 2;
    // With no generation at all, nothing has failed: the due number and the damage flag stay as
    // they are.
    if (!HasGeneration()) return std::nullopt;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const std::string name = GetFileToLoad();
        const auto framed = Disk().Read(PathOf(name), MAX_FRAMED_BYTES);
        if (auto content = framed ? Unframe(*framed) : std::nullopt) return content;
        // Moved away before the next attempt, so that a later write finds the name free. The flag
        // tells a file that was read but did not unframe from one that could not be read.
        SetAside(name, framed.has_value());
        if (name == CURRENT_NAME) m_currentIsDamaged = true;
        FailedLoad();
    }
    return std::nullopt;
}

// Despite the name, the content is a frame with a gzip stream like the generations. A damaged one
// is left in place.
std::optional<std::string> CacheFiles::GetStreamForBZip() const {
    return ReadFramed(BZIP_NAME);
}

// This form has no frame and no length to compare, so damage shows only when the bytes are
// decoded.
std::optional<std::string> CacheFiles::GetStreamForBinary(std::string_view name) const {
    return Disk().Read(PathOf(name));
}

std::string CacheFiles::GetFileToLoad() {
    auto& preferences = platform::Service<platform::Preferences>();
    const int chosen = preferences.GetInt(FILE_TO_LOAD_KEY, NO_CHOICE);
    if (chosen != NO_CHOICE) {
        m_fileToLoad = chosen;
        // Cleared at once, so that the choice counts for one load. It also lets the second attempt
        // move on: were the preference still set, it would put the failed number back.
        preferences.SetInt(FILE_TO_LOAD_KEY, NO_CHOICE);
    }
    return GZIP_NAME + std::to_string(m_fileToLoad);
}

std::optional<std::string> CacheFiles::ReadFramed(std::string_view name) const {
    const auto framed = Disk().Read(PathOf(name), MAX_FRAMED_BYTES);
    return framed ? Unframe(*framed) : std::nullopt;
}

void CacheFiles::SetAside(std::string_view name, bool wasRead) {
    const std::lock_guard lock(m_cacheWriteLock);
    const std::string path = PathOf(name);
    // Anything but a plain file is left where it is, and was logged when it was refused.
    if (Disk().KindOf(path) != platform::Files::Kind::FILE) return;
    Disk().SetAside(path, wasRead ? "is damaged" : "cannot be read");
}

void CacheFiles::FailedLoad() {
    // The number can come from a preference and so be as large as an int gets; a plain addition
    // could then overflow.
    m_fileToLoad = engine::SaturatingAdd(m_fileToLoad, 1);
}

}  // namespace VNServer::Server
