/*
 * Turns numbers into text for display, with separators and the money pattern looked up through
 * Vornel::GetLocalisedText. FormatMoney leaves the work to FormatNumber, which puts the digits in
 * place of the pattern's placeholder run.
 */
#include "gameplay_kit/helpers/number_format.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/vornel.h"
#include "engine/base/strings.h"

namespace VNGameplay {

std::string FormatNumber(std::int64_t number, std::string_view pattern) {
    constexpr std::size_t GROUP_SIZE = 3;

    // Without a placeholder both bounds become the pattern's size, so the digits follow the whole
    // pattern.
    const std::size_t start = std::min(pattern.find_first_of("#0"), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("#0,", start), pattern.size());
    const std::string_view run = pattern.substr(start, end - start);

    // Negating as unsigned also gives the right magnitude for the lowest int64, which has no
    // positive counterpart.
    const auto bits = static_cast<std::uint64_t>(number);
    std::string digits = fmt::format("{:0>{}}", number < 0 ? 0 - bits : bits, std::ranges::count(run, '0'));
    if (run.find(',') != std::string_view::npos) {
        const std::string separator = Vornel::GetLocalisedText("Generic.GroupSeparator");
        // From the right, so that the positions still to come stay valid: 1234567 becomes
        // 1234,567, then 1,234,567.
        for (std::size_t left = digits.size(); left > GROUP_SIZE; left -= GROUP_SIZE) {
            digits.insert(left - GROUP_SIZE, separator);
        }
    }
    return fmt::format("{}{}{}{}", number < 0 ? "-" : "", pattern.substr(0, start), digits, pattern.substr(end));
}

std::string FormatMoney(std::int64_t amount) {
    return FormatNumber(amount, Vornel::GetLocalisedText("Generic.MoneyFormat"));
}

std::string FormatReal(float number) {
    return engine::ReplaceAll(fmt::format("{:.7g}", number), ".", Vornel::GetLocalisedText("Generic.DecimalSeparator"));
}

}  // namespace VNGameplay
