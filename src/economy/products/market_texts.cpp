/*
 * Looks texts up in the game's localisation and falls back to a plain form when it has none, so
 * callers have something to show either way.
 */
#include "economy/products/market_texts.h"

#include "core/localisation/localisation_access.h"
#include "engine/base/strings.h"

using VNCore::Arbor;

namespace VNMarket {

std::string MarketTexts::Localised(const std::string& textOrKey) {
    const auto& texts = *Arbor::Localisation();
    return texts.HasText(textOrKey) ? texts.GetLocalisedString(textOrKey) : textOrKey;
}

std::string MarketTexts::Amount(std::int64_t amount, const std::string& currencyCode) {
    const auto& texts = *Arbor::Localisation();
    const std::string key = "Currency." + currencyCode;
    // Without a pattern, 100 of "gems" becomes "100 gems".
    if (!texts.HasText(key)) return std::to_string(amount) + " " + currencyCode;
    return engine::FormatPattern(texts.GetLocalisedString(key), {std::to_string(amount)});
}

}  // namespace VNMarket
