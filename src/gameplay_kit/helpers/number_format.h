#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the player reads them. The separators are those of the player's language.
namespace VNGameplay {

inline constexpr std::string_view GROUPED_NUMBER = "#,##0";

/// The number takes the place of the pattern's first run of '#', '0' and ','; the rest stays, as in "$#,##0". A comma
/// in the run groups the digits in threes, and its zeros are the fewest digits shown. A minus sign leads the whole
/// text.
std::string FormatNumber(std::int64_t number, std::string_view pattern = GROUPED_NUMBER);

/// Every amount of the wallet's money, wherever it shows, in the pattern of the player's language.
std::string FormatMoney(std::int64_t amount);

/// With up to seven significant digits, so that 1 + 3 x 0.1 reads 1.3.
std::string FormatReal(float number);

}  // namespace VNGameplay
