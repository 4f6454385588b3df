#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace VNCore::Utils {

struct ProgressResponse;
struct ServerImage;

/// Base of the framework's components. It cancels the picture downloads that it started when it is destroyed.
class BaseBehaviour : public engine::Component {
public:
    /// Asks WebImage for a picture on behalf of `cancelKey`. The time-out is in seconds; -1 is none.
    void ImageRequest(const std::string& url, std::function<void(const ServerImage&)> callback,
                      std::function<void(const std::string&)> failedCallback,
                      std::function<void(const ProgressResponse&)> progressCallback, const std::string& cancelKey,
                      float requestTimeout = -1);
    void CancelRequests();

protected:
    /// Override this in place of OnDestroy, and call the base class's.
    virtual void HandleDestroyed() {}

private:
    void OnDestroy() final;

    std::vector<std::string> m_imageRequests;
};

}  // namespace VNCore::Utils
