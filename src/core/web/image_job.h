#pragma once

#include "core/web/web_image.h"

namespace VNCore::Utils {

/// One request of WebImage on its way, with the callbacks of its owner. It calls them only while the owner still waits
/// for this picture.
class ImageJob {
public:
    struct Callbacks {
        WebImage::SuccessCallback success;
        WebImage::FailedCallback failed;
        WebImage::ProgressCallback progress;
    };

    ImageJob(std::string cancelKey, std::uint64_t key, Callbacks callbacks);

    static void CancelAll(const std::string& cancelKey);

    std::uint64_t Key() const { return m_key; }

    void Report(const ProgressResponse& progress) const;
    void Succeed(const ServerImage& image) const;
    void Fail(const std::string& error) const;

private:
    /// Ends the owner's wait; false if it had ended already.
    bool RemoveRequest() const;

    std::string m_cancelKey;
    std::uint64_t m_key;
    Callbacks m_callbacks;
    /// Owned by the register of waits. A later request for the same picture gets another, so it cannot revive this one.
    std::weak_ptr<const void> m_wait;
};

}  // namespace VNCore::Utils
