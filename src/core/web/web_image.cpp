/*
 * Turns a URL into a decoded picture by trying the memory map, then a fresh file on disk, then a
 * download. Request answers a picture in memory directly; otherwise it packs the callbacks into an
 * ImageJob that travels by value through the routines. GetImage and LoadImageFromDiskInternal both
 * hand their bytes to Decode and report through FinaliseTexture or Refuse. One 64-bit key names a
 * picture in the memory map, the refused set and the disk folder. PictureCache keeps the sizes and
 * times of the disk files for the shared download budget.
 */
#include "core/web/web_image.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/encoding.h"
#include "core/utils/time_utils.h"
#include "core/web/download_budget.h"
#include "core/web/image_job.h"
#include "engine/assets/outside_picture.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "platform/download.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture_decoder.h"
#include "platform/service.h"
#include "settings/sections.h"

using namespace engine;

namespace VNCore::Utils {

using platform::Files;
using platform::Service;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr auto NOT_A_PICTURE = "not a picture";

using CacheImage = std::weak_ptr<Texture>;

// An entry may outlive its texture, so a lookup has to lock it and cope with null.
std::map<std::uint64_t, CacheImage> s_cachedImages;
/// Pictures that came whole but could not be decoded in this run: the same bytes would only come again.
std::set<std::uint64_t> s_refused;
constexpr auto LARGEST_FILE_BYTES = static_cast<std::int64_t>(platform::PictureDecoder::LARGEST_FILE_BYTES);
std::string s_prefixURL;
int s_IO_OperationsCounter = 0;

/// 32-bit FNV-1a.
std::uint64_t HashOf(std::u16string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char16_t unit : text) hash = (hash ^ unit) * 16777619u;
    return hash;
}

// PictureCache::Kept reads the key back out of this name, so the two must change together. Key 42
// becomes "CACHE42".
std::string CachePath(std::uint64_t key) {
    return Service<Files>().TemporaryFolder() + "/CACHE" + std::to_string(key);
}

bool IsFresh(const std::string& path) {
    const auto written = Service<Files>().LastWriteTime(path);
    if (!written) return false;
    const auto settings = Sections::Find(&Sections::Document::webImageSettings);
    const std::int64_t wanted = settings ? settings->imageCacheTimeout / TimeUtils::SECOND : 0;
    // Compared in seconds, then turned into milliseconds. A setting worth 3600 seconds leaves the
    // limit at 4320; one worth 7200 raises it to 7200.
    const std::int64_t limit = std::max(WebImage::DEFAULT_CACHE_TIMEOUT, wanted) * TimeUtils::SECOND;
    const std::int64_t age = engine::SaturatingSubtract(TimeUtils::GetEpochTimeMills(), *written);
    // Dated further ahead than a day, it was written while the clock was wrong, and would otherwise stay for as long.
    return age > -TimeUtils::MS_IN_DAYS && age < limit;
}

// Runs apart from the routine that took the slot, so the slot comes back at the end of the frame
// however long that routine goes on. The counter limits how many operations start in a frame, not
// how many are under way.
Routine ReleaseDiskSlot() {
    co_await EndOfFrame();
    --s_IO_OperationsCounter;
}

/// Returns once this frame has room for one more read or write.
Routine TakeDiskSlot() {
    while (s_IO_OperationsCounter >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) co_await NextFrame();
    // Nothing suspends between the last check above and this line, so two waiting routines cannot
    // take the same slot.
    ++s_IO_OperationsCounter;
    CoroutineHelper::Run(ReleaseDiskSlot());
}

/// A picture that somebody still shows keeps its place.
void AddImageToCache(std::uint64_t key, const Asset<Texture>& texture) {
    // A new key gets an empty weak pointer, which counts as expired, so it is filled like a dead
    // one. If two requests decoded the same picture, the first live texture stays.
    if (CacheImage& cached = s_cachedImages[key]; cached.expired()) cached = texture;
}

/// The pictures on disk, in the budget that all downloads share. Those of an earlier run are measured when the budget
/// is first asked for room, since the system may have emptied the folder meanwhile.
class PictureCache final : public VNCore::WebResources::DownloadBudget::Cache {
public:
    using Budget = VNCore::WebResources::DownloadBudget;

    static PictureCache& Instance() {
        // Never destroyed, since the picture requests are static too.
        static auto* const cache = new PictureCache;
        return *cache;
    }

    std::vector<Budget::File> KeptFiles() const override {
        std::vector<Budget::File> files;
        for (const auto& [key, file] : Kept()) files.push_back(file);
        return files;
    }

    void LetGo(const std::string& id) override {
        const auto key = std::stoull(id);
        Service<Files>().Delete(CachePath(key));
        Kept().erase(key);
    }

    void Used(std::uint64_t key) {
        if (const auto kept = Kept().find(key); kept != Kept().end()) kept->second.lastUsed = Now();
    }

    bool Keep(std::uint64_t key, std::string_view bytes) {
        const auto size = static_cast<std::int64_t>(bytes.size());
        // The old record goes first, so KeptFiles no longer lists the file about to be replaced
        // while room is made for the new one.
        Kept().erase(key);
        if (!Budget::MakeRoom(*this, size, "the picture " + std::to_string(key))) return false;
        if (!Service<Files>().Replace(CachePath(key), bytes)) return false;
        Kept()[key] = {std::to_string(key), size, Now()};
        return true;
    }

private:
    PictureCache() { Budget::Join(*this, Budget::Share::PICTURES); }

    static std::int64_t Now() { return TimeUtils::GetEpochTimeSeconds(); }

    // Lists the folder on first use; after that Keep and LetGo have to hold the map in step with
    // the files. It is const, over mutable fields, so that KeptFiles can start the measuring.
    std::map<std::uint64_t, Budget::File>& Kept() const {
        if (!m_measured) {
            m_measured = true;
            Files& files = Service<Files>();
            const std::string folder = files.TemporaryFolder();
            for (const std::string& name : files.List(folder)) {
                std::uint64_t key = 0;
                // Five is the length of "CACHE", and std::min keeps substr from throwing on a
                // shorter name. "CACHE42" gives "42"; "CACHE42.tmp" is skipped below, because the
                // parse stops at the dot, short of the end.
                const auto digits = std::string_view(name).substr(std::min(name.size(), std::size_t{5}));
                if (!name.starts_with("CACHE") || digits.empty() ||
                    std::from_chars(digits.data(), digits.data() + digits.size(), key).ptr !=
                        digits.data() + digits.size()) {
                    continue;
                }
                const std::string path = folder + "/" + name;
                const auto content = files.ReadContent(path, LARGEST_FILE_BYTES);
                const std::int64_t size =
                    content.bytes ? static_cast<std::int64_t>(content.bytes->size()) : LARGEST_FILE_BYTES;
                const std::int64_t written = files.LastWriteTime(path).value_or(0) / TimeUtils::SECOND;
                m_kept.emplace(key, Budget::File{std::to_string(key), size, written});
            }
        }
        return m_kept;
    }

    mutable bool m_measured = false;
    mutable std::map<std::uint64_t, Budget::File> m_kept;
};

Routine SaveImage(std::uint64_t key, std::string bytes) {
    co_await TakeDiskSlot();
    PictureCache::Instance().Keep(key, bytes);
}

struct Decoding {
    bool isDone = false;
    Asset<Texture> picture;
    std::string failure;
};

/// Ends in a later frame, when the decoding process has answered.
Routine Decode(std::string bytes, std::shared_ptr<Decoding> into) {
    OutsidePicture::Decode(std::move(bytes), [into](Asset<Texture> picture, const std::string& failure) {
        into->picture = std::move(picture);
        into->failure = failure;
        into->isDone = true;
    });
    while (!into->isDone) co_await NextFrame();
}

// Caching does not ask whether the owner still waited. The flag is false for a picture from disk
// too, since it tells of memory alone.
void FinaliseTexture(const ImageJob& job, const Asset<Texture>& texture) {
    job.Succeed({texture, false});
    AddImageToCache(job.Key(), texture);
}

/// A picture that does not decode is not shown, not kept and not fetched again in this run.
void Refuse(const ImageJob& job, const std::string& shown, const std::string& failure) {
    if (s_refused.insert(job.Key()).second) {
        platform::Log::Warning("the picture {} is not shown, kept or fetched again in this run: {}", shown, failure);
    }
    job.Fail(NOT_A_PICTURE);
}

Routine GetImage(ImageJob job, std::string url, float requestTimeout) {
    // Without its query, which may hold a token.
    const std::string shown = url.substr(0, url.find('?'));
    const auto transfer = platform::Download(std::move(url), {}, {.maxBytes = LARGEST_FILE_BYTES});
    // Progress is reported before the check, so the last report of a finished transfer carries
    // isDone. That end is tested before the time-out and wins over it. With a time-out of 1 and
    // frames of 0.25 the sum reaches 1.25 on the fifth pass, which aborts.
    for (float timer = Time::Delta();; timer += Time::Delta()) {
        job.Report({transfer->Progress(), transfer->IsDone()});
        if (transfer->IsDone()) break;
        if (requestTimeout != WebImage::NO_TIMEOUT && timer > requestTimeout) {
            transfer->Abort();
            job.Fail(platform::HttpTransfer::TIMED_OUT);
            co_return;
        }
        co_await NextFrame();
    }

    const platform::HttpResponse& response = transfer->Response();
    // A failed transfer is not added to the refused pictures, so a later request tries again.
    if (response.error) {
        job.Fail(*response.error);
        co_return;
    }
    const auto decoding = std::make_shared<Decoding>();
    co_await Decode(response.body, decoding);
    if (!decoding->picture) {
        Refuse(job, shown, decoding->failure);
        co_return;
    }
    FinaliseTexture(job, decoding->picture);
    co_await SaveImage(job.Key(), response.body);
}

/// Goes on with `fallback`, if there is one, when the file is unreadable or does not decode; a file of the cache that
/// does not decode goes.
Routine LoadImageFromDiskInternal(ImageJob job, std::string path, Routine fallback, bool isCached) {
    co_await TakeDiskSlot();
    const auto decoding = std::make_shared<Decoding>();
    co_await Decode(Service<Files>().Read(path, LARGEST_FILE_BYTES).value_or(""), decoding);
    if (decoding->picture) {
        FinaliseTexture(job, decoding->picture);
        PictureCache::Instance().Used(job.Key());
        co_return;
    }
    // The bad file goes before the download takes over, and the key is not refused yet: the server
    // may still send good bytes.
    if (isCached) PictureCache::Instance().LetGo(std::to_string(job.Key()));
    if (fallback) {
        co_await std::move(fallback);
    } else {
        Refuse(job, path, decoding->failure);
    }
}

}  // namespace

void WebImage::Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
                       ProgressCallback progressCallback, const std::string& cancelKey, float requestTimeout) {
    if (cancelKey.empty()) return;
    if (url.find("http") == std::string::npos) url.insert(0, s_prefixURL);
    // Taken after the prefix is added, so a short path and its full URL share a key, and before
    // `url` is moved into the download.
    const std::uint64_t key = GetHashCodeInt64(url);

    const auto cached = s_cachedImages.find(key);
    // The lock holds the texture for the whole branch, so the callbacks cannot lose it. No
    // ImageJob is made, since nothing is left to wait for.
    if (const Asset<Texture> texture = cached == s_cachedImages.end() ? nullptr : cached->second.lock()) {
        if (progressCallback) progressCallback({1, true});
        if (successCallback) successCallback({texture, true});
        return;
    }

    const ImageJob job(cancelKey, key,
                       {std::move(successCallback), std::move(failedCallback), std::move(progressCallback)});
    if (s_refused.contains(key)) {
        job.Fail(NOT_A_PICTURE);
        return;
    }
    // Built for both cases: run at once, or handed over as the fallback for a bad disk file. This
    // relies on a Routine not starting before it is run or awaited.
    Routine download = GetImage(job, std::move(url), requestTimeout);
    const std::string path = CachePath(key);
    CoroutineHelper::Run(IsFresh(path) ? LoadImageFromDiskInternal(job, path, std::move(download), true)
                                       : std::move(download));
}

void WebImage::LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback,
                                 FailedCallback failedCallback, const std::string& cancelKey) {
    ImageJob job(cancelKey, GetHashCodeInt64(filePath), {std::move(successCallback), std::move(failedCallback), {}});
    // With no fallback and isCached false, a file that does not decode ends in Refuse and is left
    // on disk.
    CoroutineHelper::Run(LoadImageFromDiskInternal(std::move(job), ReplaceAll(filePath, "file://", ""), {}, false));
}

void WebImage::CancelRequest(const std::string& key) {
    ImageJob::CancelAll(key);
}

void WebImage::SetPrefixURL(std::string prefix) {
    s_prefixURL = std::move(prefix);
}

void WebImage::ClearCache() {
    // Textures still shown live on, because the map does not own them. The refused keys stay
    // refused.
    s_cachedImages.clear();
}

Routine WebImage::UpdateImageProgress(std::shared_ptr<platform::HttpTransfer> webRequest, std::string url,
                                      ProgressCallback progressCallback, bool ignoreFileSize) {
    bool reported = false;
    while (!webRequest->IsDone()) {
        const std::int64_t announced = webRequest->ExpectedBytes();
        const std::int64_t downloaded = webRequest->ReceivedBytes();
        // The announced size may be too low, so the bytes received count as well: 100,000
        // announced and 300,000 received give 300,000, over the analytics limit but under
        // MAX_SIZE_BYTES.
        const std::int64_t size = std::max(announced, downloaded);
        if (size > ANALYTICS_TRIGGER_SIZE_DEFAULT && !std::exchange(reported, true)) {
            Arbor::Analytics()->SendEvent(
                VNAnalytics::Analytics::Events::IMAGE_OVER_SIZE_LIMIT,
                {{"url", url}, {"contentLength", SaturatingCast<int>(announced)}, {"downloadedBytes", downloaded}});
        }
        if (size > MAX_SIZE_BYTES && !ignoreFileSize) {
            webRequest->Abort();
            co_return;
        }
        if (progressCallback) progressCallback({webRequest->Progress(), false});
        co_await Seconds(Time::FIXED_DELTA);
    }
}

std::uint64_t WebImage::GetHashCodeInt64(std::string_view url) {
    const std::u16string units = ToUtf16(url);
    const std::u16string_view text = units;
    // An odd unit goes to the second half: "abcde" splits into "ab" for the upper 32 bits and
    // "cde" for the lower. Disk files are named by the result, so with another split Request would
    // no longer find those already there.
    const std::size_t half = text.size() / 2;
    return HashOf(text.substr(0, half)) << 32 | HashOf(text.substr(half));
}

}  // namespace VNCore::Utils
