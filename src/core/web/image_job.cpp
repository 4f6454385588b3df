/*
 * Passes a picture request's progress and result to its callbacks while the request is still
 * wanted. The map owns a token for each wait and a job only watches it, so once the entry is gone,
 * through a result or CancelAll, the job falls silent.
 */
#include "core/web/image_job.h"

#include <map>

#include "engine/base/contain.h"

namespace VNCore::Utils {

namespace {

/// By cancel key, then by cache key.
std::map<std::string, std::map<std::uint64_t, std::shared_ptr<const void>>> s_onGoingRequests;

/// A callback that throws must not cost the caches their picture or a disk slot.
template <class Callback, class Argument>
void Call(const Callback& callback, const Argument& argument) {
    if (callback) engine::Contain("a picture's callback", [&] { callback(argument); });
}

}  // namespace

ImageJob::ImageJob(std::string cancelKey, std::uint64_t key, Callbacks callbacks)
    : m_cancelKey(std::move(cancelKey)), m_key(key), m_callbacks(std::move(callbacks)) {
    auto& wait = s_onGoingRequests[m_cancelKey][m_key];
    // The bool is never read; only the token's lifetime counts.
    if (!wait) wait = std::make_shared<bool>();
    m_wait = wait;
}

void ImageJob::CancelAll(const std::string& cancelKey) {
    s_onGoingRequests.erase(cancelKey);
}

void ImageJob::Report(const ProgressResponse& progress) const {
    if (!m_wait.expired()) Call(m_callbacks.progress, progress);
}

void ImageJob::Succeed(const ServerImage& image) const {
    // The request is removed before the callback runs, so the callback may start the same one
    // again.
    if (RemoveRequest()) Call(m_callbacks.success, image);
}

void ImageJob::Fail(const std::string& error) const {
    if (RemoveRequest()) Call(m_callbacks.failed, error);
}

bool ImageJob::RemoveRequest() const {
    // Has to come first: after CancelAll the outer key may be gone, and at() would throw.
    if (m_wait.expired()) return false;
    auto& waits = s_onGoingRequests.at(m_cancelKey);
    waits.erase(m_key);
    if (waits.empty()) s_onGoingRequests.erase(m_cancelKey);
    return true;
}

}  // namespace VNCore::Utils
