#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/web/download_budget.h"
#include "engine/base/handle.h"
#include "engine/routines/routine.h"

namespace VNCrossPromotion::CrossPromotion {

/// Downloads videos into the data folder, because they play only from files, and lists when each was last asked for.
/// The videos share the disk budget of downloads.
class CrossPromotionCache final : public VNCore::WebResources::DownloadBudget::Cache {
public:
    static constexpr std::int64_t MIN_EXPIRE_TIME_SECONDS = 259'200;
    static constexpr const char* LIST_PATH = "/crossPromoCachedList";
    static constexpr const char* VIDEO_PATH = "/crossPromoCachedVideo";

    CrossPromotionCache();

    void Init() { LoadListFromDisk(); }
    /// Without a list file nothing changes; a damaged one counts as empty.
    void LoadListFromDisk();
    void SaveListToDisk() const;

    /// Downloads the video in the background, unless it is here or on its way.
    void CacheVideo(const std::string& url);
    /// Forgets a video whose file has gone.
    bool IsVideoCached(const std::string& url, bool updateTimeStamp);
    /// The path of a video that is here.
    std::optional<std::string> GetCachedVideo(const std::string& url);
    /// The path that the list gives, whether or not the file is there.
    std::optional<std::string> GetVideoPath(const std::string& url) const;
    static std::string ComposeVideoPath(const std::string& url, const std::string& format);

    void RemoveUrlFromCachedList(const std::string& url);
    void DeleteFromDisk(const std::string& url);
    void CalculateExpireDate();
    /// Deletes the videos that nobody has asked for within the expiry time.
    void CleanOutDates();

    std::vector<VNCore::WebResources::DownloadBudget::File> KeptFiles() const override;
    void LetGo(const std::string& url) override;

private:
    struct CPCacheData {
        std::string URL;
        /// Epoch seconds.
        std::int64_t timeStamp = 0;
        std::string format;
        /// None in a list written before sizes were kept.
        std::optional<std::int64_t> bytes;
    };

    engine::Routine DownloadVideo(std::string url, std::string format);

    std::vector<CPCacheData> m_knowUrls;
    std::set<std::string> m_downloadingVideos;
    std::int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

}  // namespace VNCrossPromotion::CrossPromotion
