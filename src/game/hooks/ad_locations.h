#pragma once

/// The game's ad placements, as the settings and the reports name them.
namespace AdLocations {

namespace Interstitial {
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* LEVEL_RESET = "level_reset";
}  // namespace Interstitial

namespace Reward {
inline constexpr const char* OFFICE_UPGRADE = "office";
inline constexpr const char* LEVEL_SKIP = "skip";
inline constexpr const char* PICK_AGAIN = "pick_again";
inline constexpr const char* SPECIAL_CASE = "special_case";
inline constexpr const char* DOUBLE_MONEY = "double_money";
inline constexpr const char* TRIPLE_MONEY = "triple_money";
}  // namespace Reward

}  // namespace AdLocations
