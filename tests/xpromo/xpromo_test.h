#pragma once

#include <fmt/format.h>

#include "ads/ads_test.h"
#include "core/utils/encoding.h"
#include "drive/drive.h"

namespace test {

/// The ad systems with campaigns of the test's own, which the local backend serves.
class XPromoTest : public AdsTest {
protected:
    static constexpr auto CLOSE = "CloseCounterController.OnClickExit";
    static constexpr auto SKIP = "SkipCounterController.OnClickExit";
    static constexpr auto CALL_TO_ACTION = "XPromoState.OnUrlOpened";
    static constexpr auto PICTURE = "xpromo/sheep-stack.png";
    static constexpr auto CARD = "xpromo/comet-cat-card.png";
    static constexpr auto VIDEO = "xpromo/comet-cat.mp4";
    /// Its load fails at once, and without the network.
    static constexpr auto CLICK_URL = "https://127.0.0.1:9/store";

    struct Stage {
        std::string url;
        int close = -1;
        int skip = -1;
        int duration = -1;
    };

    struct Campaign {
        /// Of the campaign and of its creative.
        std::string name = "one";
        std::string adType = "rv";
        std::vector<Stage> stages = {{PICTURE}};
        std::string type = "ml";
        float bid = 1;
        float probability = 0;
        float minLtv = 0;
        int slots = 1;
        std::string clickUrl = CLICK_URL;
    };

    static void Serve(const std::vector<Campaign>& campaigns);
    /// Gives its url.
    static std::string AddContent(const std::string& name, std::string bytes);

    /// Until the ads are cached.
    void BootServing(const std::vector<Campaign>& campaigns, std::string_view settings = "{}") {
        Serve(campaigns);
        BootWith(settings);
        Step(1);
    }

    /// What the requester of a video has been told since last asked.
    Texts Outcomes() {
        Texts heard = TakeHeard();
        std::erase_if(heard, [](const std::string& text) { return std::islower(text.front()); });
        return heard;
    }

    /// For each "ad_touches" record: its stage, its partition, and each counted cell as "column,row=count".
    Texts Touches() const;
    static Texts OpenedUrls();
    static bool CanPress(std::string_view action) { return Look::Now().FindControl(action) != nullptr; }
    static bool ShowsBanner() { return CanPress("StandInAd.Click") && !Look::Now().ad; }
    static bool IsLoaded(const std::string& plugIn);
};

}  // namespace test
