#pragma once

#include <string>
#include <vector>

#include "ads/cross_promotion/cross_promotion_access.h"
#include "ads/cross_promotion/cross_promotion_manager.h"
#include "core/utils/value.h"
#include "support/framework_test.h"

namespace test {

/// The framework, not yet booted, with a scripted cross-promotion answer and a content server at cdn.test. An ad named
/// "a" has the video v/a.mp4, the picture i/a.png and the link https://store.test/a.
class CrossPromotionTest : public FrameworkTest {
protected:
    using Location = VNCrossPromotion::CrossPromotion::CrossPromotionLocation;

    struct Ad {
        std::string name;
        /// Members laid over the usual ones.
        VNCore::Table changes;
    };
    struct Place {
        std::string name;
        std::vector<Ad> ads;
        VNCore::Table customSettings;
        VNCore::Table changes;
    };

    CrossPromotionTest();

    /// What the backend answers from now on.
    void Serve(const std::vector<Place>& places);
    void ServeVideos();
    /// Serve, Boot, and enough time for the answer and its downloads. Pictures download; videos only after ServeVideos.
    void BootWith(const std::vector<Place>& places);
    /// Makes the manager fetch again, and waits for the answer.
    void Refetch(const std::vector<Place>& places);

    static VNCrossPromotion::CrossPromotion::CrossPromotionManager& Manager();
    static VNCrossPromotion::CrossPromotion::CrossPromotionDisplay& Display();
    /// Throws when the manager does not have it.
    static Location& At(const std::string& name);

private:
    /// A changed record must be newer to replace the cached one.
    std::int64_t m_revision = 1;
};

}  // namespace test
