#include "support/stand_in_ads.h"

#include <fmt/core.h>

#include <stdexcept>

#include "drive/player.h"
#include "platform/app_config.h"
#include "platform/service.h"

namespace test {

namespace {

constexpr const char* CLOSE = "StandInAd.Close";

void AwaitAd(drive::Drive& driver) {
    if (!driver.StepUntil([] { return drive::Look::Now().ad; })) throw std::runtime_error("No ad has started");
}

}  // namespace

void WatchAd(drive::Drive& driver) {
    AwaitAd(driver);
    if (!driver.StepUntil([] { return !drive::IsAdCountingDown(); }))
        throw std::runtime_error("The video does not end");
    driver.Press(CLOSE);
}

void SkipVideo(drive::Drive& driver) {
    AwaitAd(driver);
    // Without a countdown the reward may already be due, and closing would no longer be a skip.
    if (!drive::IsAdCountingDown()) throw std::runtime_error("No video is playing");
    driver.Press(CLOSE);
}

void SetAdFault(std::string_view format, std::string_view fault) {
    // Doubled braces print as one, so format "a" with fault "b" gives {"ads": {"standIn": {"a":
    // {"fault": "b"}}}}.
    platform::Service<platform::AppConfig>().Overlay(
        fmt::format(R"({{"ads": {{"standIn": {{"{}": {{"fault": "{}"}}}}}}}})", format, fault), "the test");
}

}  // namespace test
