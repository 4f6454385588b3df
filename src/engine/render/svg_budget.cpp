#include "engine/render/svg_budget.h"

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Each place where a number may start: "1.5" counts twice, so that "1.5.5", which is two numbers, is not fewer.
bool SvgBudget::IsQuick(std::string_view svg) {
    if (svg.size() > QUICK_BYTES) return false;
    int numbers = 0;
    for (std::size_t at = 0; at < svg.size() && numbers <= QUICK_NUMBERS; ++at) {
        const bool startsDigits = IsDigit(svg[at]) && (at == 0 || !IsDigit(svg[at - 1]));
        if (startsDigits || svg[at] == '.') ++numbers;
    }
    return numbers <= QUICK_NUMBERS;
}

}  // namespace engine
