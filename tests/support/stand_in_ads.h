#pragma once

#include <string_view>

namespace drive {
class Drive;
}

// The stand-in ads, handled as a player would. Each helper waits for the ad to come, and throws when none does.
namespace test {

/// Watches a rewarded video to its reward, or any other ad, and closes it.
void WatchAd(drive::Drive& driver);
/// Closes a rewarded video before its reward.
void SkipVideo(drive::Drive& driver);

/// From now on. `format` is a member of "ads.standIn" in App.json, which also lists the faults.
void SetAdFault(std::string_view format, std::string_view fault);

}  // namespace test
