/*
 * Decides which downloaded files must go, while the caches own and delete them. No list of files
 * is held here: each request asks the joined caches afresh, so a new file counts only once its
 * cache reports it in KeptFiles. Handles show when a cache has been destroyed.
 */
#include "core/web/download_budget.h"

#include <algorithm>

#include "engine/base/saturate.h"
#include "platform/log.h"

namespace VNCore::WebResources {
namespace {

constexpr std::int64_t EIGHTHS = 8;

struct Member {
    engine::Handle<DownloadBudget::Cache> cache;
    DownloadBudget::Share share;
};

std::vector<Member> s_members;
std::int64_t s_totalBytes = DownloadBudget::DEFAULT_TOTAL_BYTES;

// Drops destroyed caches before each use. The erasing may shift members, so references into the
// list do not outlast another call.
std::vector<Member>& Members() {
    std::erase_if(s_members, [](const Member& member) { return !member.cache; });
    return s_members;
}

}  // namespace

void DownloadBudget::Join(Cache& cache, Share share) {
    for (const Member& member : Members()) {
        // A second entry would count the cache's files twice. The first share stays.
        if (member.cache.Get() == &cache) return;
    }
    s_members.push_back({&cache, share});
}

std::int64_t DownloadBudget::SharedBytes(Share share) {
    // With 256 MiB an eighth is 32 MiB, so one video may take 160 MiB. This caps a single file,
    // not a cache's sum.
    return s_totalBytes / EIGHTHS * static_cast<std::int64_t>(share);
}

std::int64_t DownloadBudget::SharedBytes(const Cache& cache) {
    for (const Member& member : Members()) {
        if (member.cache.Get() == &cache) return SharedBytes(member.share);
    }
    return s_totalBytes;
}

bool DownloadBudget::MakeRoom(const Cache& cache, std::int64_t bytes, const std::string& what) {
    if (bytes > SharedBytes(cache)) {
        platform::Log::Warning("{} is not kept: its {} bytes are more than the {} that one such file may take", what,
                               bytes, SharedBytes(cache));
        return false;
    }
    struct Held {
        engine::Handle<Cache> cache;
        File file;
    };
    std::vector<Held> held;
    // Counts the new file in: 20 MiB on top of 240 MiB kept makes 260. Letting a 5 MiB file go
    // leaves 255, within 256, and the loop below stops.
    std::int64_t total = bytes;
    for (const Member& member : Members()) {
        for (File& file : member.cache->KeptFiles()) {
            // Sizes come from indexes on disk: one that no file kept here could have counts as the largest it may be.
            const std::int64_t most = SharedBytes(member.share);
            if (file.bytes < 0 || file.bytes > most) file.bytes = most;
            total = engine::SaturatingAdd(total, file.bytes);
            held.push_back({member.cache, std::move(file)});
        }
    }
    std::ranges::stable_sort(held, {}, [](const Held& entry) { return entry.file.lastUsed; });
    for (const Held& entry : held) {
        if (total <= s_totalBytes) break;
        // Letting one go may let others go with it, or end the cache.
        if (!entry.cache) continue;
        entry.cache->LetGo(entry.file.id);
        total -= entry.file.bytes;
    }
    return true;
}

int DownloadBudget::LetAllGo() {
    int count = 0;
    // Walks a copy, since letting a file go may change the list of members.
    for (const Member& member : std::vector<Member>(Members())) {
        for (const File& file : member.cache ? member.cache->KeptFiles() : std::vector<File>()) {
            if (!member.cache) break;
            member.cache->LetGo(file.id);
            ++count;
        }
    }
    if (count > 0) platform::Log::Warning("{} downloaded files are let go to make room for a save", count);
    return count;
}

void DownloadBudget::SetTotalBytes(std::int64_t bytes) {
    // At least 8, so that an eighth is never 0 bytes.
    s_totalBytes = std::max<std::int64_t>(bytes, EIGHTHS);
}

}  // namespace VNCore::WebResources
