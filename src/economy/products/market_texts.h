#pragma once

#include <cstdint>
#include <string>

namespace VNMarket {

/// Puts what the backend sends into the player's language.
struct MarketTexts {
    /// The catalogue may give a language key in place of a text. Anything else is shown as it is.
    static std::string Localised(const std::string& textOrKey);
    /// Such as "100 medals", from the pattern "Currency.<code>"; the code itself names a currency without one.
    static std::string Amount(std::int64_t amount, const std::string& currencyCode);
};

}  // namespace VNMarket
