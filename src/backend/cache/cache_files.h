#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace VNServer::Server {

struct CacheSerializer;

/// The cache's files in the persistent folder: two generations, and the older forms that are only read. Each reader
/// gives an encoded snapshot, or nothing when its file is missing or damaged. Only the write may leave the main thread.
class CacheFiles {
public:
    /// Followed by the generation: 1 is the current one, 2 the previous.
    static constexpr const char* GZIP_NAME = "tolva_cache.dat.gz";
    static constexpr const char* BZIP_NAME = "tolva_cache.dat.bz";
    static constexpr const char* BINARY_NAME = "tolva_cache.dat";
    static constexpr const char* JSON_NAME = "tolva_cache.txt";
    static constexpr const char* BUILT_IN_SNAPSHOT = "Configs/tolva_cache_serialized";
    static constexpr const char* BUILT_IN_JSON = "Configs/tolva_cache";

    /// A frame is the content's 32-bit little-endian length and then its gzip stream.
    static std::string Frame(std::string_view content);
    static std::optional<std::string> Unframe(std::string_view framed);

    /// Makes the snapshot the current generation. However it fails, the last good one stays readable.
    bool ProcessFileCacheWrite(const CacheSerializer& snapshot);
    /// All but the JSON form.
    void DeleteAll();
    /// The same files, each renamed to the first free damaged name beside it, with a log line.
    void SetAsideAll();

    bool HasGeneration() const;
    bool HasSnapshot() const;
    /// The first of the three readers below that gives anything. What a crash left half written goes first.
    std::optional<std::string> ReadNewest();
    /// The generation that is due, else the one before it.
    std::optional<std::string> GetStreamForGZip();
    std::optional<std::string> GetStreamForBZip() const;
    std::optional<std::string> GetStreamForBinary(std::string_view name = BINARY_NAME) const;
    /// The name of the generation that is due, which the preference "FILE_TO_LOAD" can choose once.
    std::string GetFileToLoad();

private:
    std::optional<std::string> ReadFramed(std::string_view name) const;
    /// A generation that exists and is damaged, or cannot be read at all, so that the next write cannot lose it.
    void SetAside(std::string_view name, bool wasRead);
    void FailedLoad();

    std::mutex m_cacheWriteLock;
    int m_fileToLoad = 1;
    /// Such a file must not push the good previous generation out.
    bool m_currentIsDamaged = false;
};

}  // namespace VNServer::Server
