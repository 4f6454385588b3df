#include "support/stand_in_ads.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "ads/stand_in/stand_in_ad.h"
#include "drive/drive.h"
#include "engine/scene/scene_object.h"
#include "platform/app_config.h"
#include "platform/service.h"

namespace test {

namespace {

using VNAds::StandIn::StandInAd;

constexpr const char* CLOSE = "StandInAd.Close";

bool IsCountingDown() {
    return std::ranges::any_of(engine::FindComponents<StandInAd>(), &StandInAd::IsCountingDown);
}

void AwaitAd(drive::Drive& driver) {
    if (!driver.StepUntil([] { return drive::Look::Now().ad; })) throw std::runtime_error("No ad has started");
}

}  // namespace

void WatchAd(drive::Drive& driver) {
    AwaitAd(driver);
    if (!driver.StepUntil([] { return !IsCountingDown(); })) throw std::runtime_error("The video does not end");
    driver.Press(CLOSE);
}

void SkipVideo(drive::Drive& driver) {
    AwaitAd(driver);
    if (!IsCountingDown()) throw std::runtime_error("No video is playing");
    driver.Press(CLOSE);
}

void SetAdFault(std::string_view format, std::string_view fault) {
    platform::Service<platform::AppConfig>().Overlay(
        fmt::format(R"({{"ads": {{"standIn": {{"{}": {{"fault": "{}"}}}}}}}})", format, fault), "the test");
}

}  // namespace test
