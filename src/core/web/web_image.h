#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/routines/routine.h"

namespace engine {
class Texture;
}
namespace platform {
class HttpTransfer;
}

namespace VNCore::Utils {

struct ServerImage {
    /// The cache does not keep it alive; whoever shows it does.
    engine::Asset<engine::Texture> texture;
    /// Whether it came from memory.
    bool isCached = false;
};

struct ProgressResponse {
    /// From 0 to 1.
    float progress = 0;
    bool isDone = false;
};

/// Fetches pictures by URL, through a memory cache and a disk cache. Each request belongs to an owner, named by its
/// cancel key. Components ask through BaseBehaviour::ImageRequest, which cancels for them. Main thread only.
class WebImage {
public:
    using ServerImage = Utils::ServerImage;
    /// Each may be empty.
    using SuccessCallback = std::function<void(const ServerImage&)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(const ProgressResponse&)>;

    static constexpr float NO_TIMEOUT = -1;
    /// Seconds for which a file of the disk cache stays fresh, unless the settings say longer.
    static constexpr std::int64_t DEFAULT_CACHE_TIMEOUT = 4320;
    static constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
    static constexpr std::int64_t MAX_SIZE_BYTES = 1'048'576;
    static constexpr std::int64_t ANALYTICS_TRIGGER_SIZE_DEFAULT = 204'800;

    /// A picture held in memory may arrive inside this call, and so may the failure of one that came whole earlier in
    /// the run but did not decode, which is neither cached nor fetched again. Every other picture is decoded in the
    /// bounded decoding process and arrives in a later frame. The time-out, in seconds of frame time, is the
    /// download's.
    /// Without a cancel key nothing happens; of an owner's simultaneous requests for one URL, only the first to end is
    /// answered.
    static void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
                        ProgressCallback progressCallback, const std::string& cancelKey,
                        float requestTimeout = NO_TIMEOUT);
    static void LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback,
                                  FailedCallback failedCallback, const std::string& cancelKey);
    /// No callback of the owner's requests runs after this. Their pictures still reach the caches.
    static void CancelRequest(const std::string& key);

    /// What is put before a URL that does not contain "http".
    static void SetPrefixURL(std::string prefix);
    /// Empties the memory cache; the disk cache stays.
    static void ClearCache();

    /// Watches somebody else's download of `url`: reports a large picture to analytics, and aborts a huge one.
    static engine::Routine UpdateImageProgress(std::shared_ptr<platform::HttpTransfer> webRequest, std::string url,
                                               ProgressCallback progressCallback, bool ignoreFileSize);

    /// The URL's key in both caches.
    static std::uint64_t GetHashCodeInt64(std::string_view url);
};

}  // namespace VNCore::Utils
