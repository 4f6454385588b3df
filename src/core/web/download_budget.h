#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace VNCore::WebResources {

/// One disk budget for every cache of downloaded files: pictures, web files and creatives, and cross-promotion videos.
/// Each cache keeps its own files and index, and joins the budget; before it keeps a new file it asks for room, and
/// the files that were used longest ago go first, whichever cache holds them. Main thread only.
class DownloadBudget {
public:
    static constexpr std::int64_t DEFAULT_TOTAL_BYTES = std::int64_t{256} << 20;

    /// Of the total, in eighths: the most that one file of a cache may take.
    enum class Share { PICTURES = 1, WEB_FILES = 2, VIDEOS = 5 };

    struct File {
        /// What the cache knows the file by.
        std::string id;
        std::int64_t bytes = 0;
        /// Epoch seconds.
        std::int64_t lastUsed = 0;
    };

    class Cache : public engine::Tracked {
    public:
        virtual std::vector<File> KeptFiles() const = 0;
        /// Deletes the file and forgets it.
        virtual void LetGo(const std::string& id) = 0;
    };

    /// The cache takes part until it is destroyed.
    static void Join(Cache& cache, Share share);
    /// False, with a line logged, when a file of that size is larger than the cache's share: it is not to be kept.
    /// Otherwise the files used longest ago go until it fits.
    static bool MakeRoom(const Cache& cache, std::int64_t bytes, const std::string& what);
    static std::int64_t SharedBytes(Share share);
    /// The most for a file whose size an older index did not keep.
    static std::int64_t SharedBytes(const Cache& cache);

    /// Lets every file of every cache go, for a save that found the disk full: saves come before caches. The number
    /// of files let go.
    static int LetAllGo();

    /// For a device with less room, and for tests.
    static void SetTotalBytes(std::int64_t bytes);
};

}  // namespace VNCore::WebResources
