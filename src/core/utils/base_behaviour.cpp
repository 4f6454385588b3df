/*
 * Ties picture requests to the life of the component that made them. The cancel keys are collected
 * as requests start and handed back to WebImage on destruction, while guarded callbacks cover
 * components that never get OnDestroy.
 */
#include "core/utils/base_behaviour.h"

#include <algorithm>

#include "core/web/web_image.h"

namespace VNCore::Utils {

void BaseBehaviour::ImageRequest(const std::string& url, std::function<void(const ServerImage&)> callback,
                                 std::function<void(const std::string&)> failedCallback,
                                 std::function<void(const ProgressResponse&)> progressCallback,
                                 const std::string& cancelKey, float requestTimeout) {
    // Repeated requests under one key need a single cancellation.
    if (std::ranges::count(m_imageRequests, cancelKey) == 0) m_imageRequests.push_back(cancelKey);

    // A component that was never switched on gets no OnDestroy, so cancelling there is not enough.
    const auto whileAlive = [this]<class Callback>(Callback function) -> Callback {
        // An empty callback stays empty instead of becoming a wrapper that would call nothing.
        return function ? Callback(Guard(std::move(function))) : nullptr;
    };
    WebImage::Request(url, whileAlive(std::move(callback)), whileAlive(std::move(failedCallback)),
                      whileAlive(std::move(progressCallback)), cancelKey, requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    // The list is emptied before the loop, so a request added meanwhile cannot disturb the
    // iteration.
    for (const std::string& key : std::exchange(m_imageRequests, {})) WebImage::CancelRequest(key);
}

void BaseBehaviour::OnDestroy() {
    CancelRequests();
    HandleDestroyed();
}

}  // namespace VNCore::Utils
