#include "core/save_data/saved_collections.h"

#include <cmath>
#include <optional>

#include "engine/base/strings.h"

namespace VNCore::SaveData {
namespace {

template <class T>
bool TakeExactly(const Value& saved, T& element) {
    const T* content = saved.As<T>();
    if (content) element = *content;
    return content != nullptr;
}

}  // namespace

Value ToSaved(bool element) {
    return element;
}

Value ToSaved(int element) {
    return element;
}

// As text, because a JSON number keeps only 15 digits.
Value ToSaved(std::int64_t element) {
    return std::to_string(element);
}

Value ToSaved(float element) {
    return element;
}

Value ToSaved(const std::string& element) {
    return element;
}

namespace {

/// A whole number however it was stored: an integer, a real without a fraction, or a text that spells either.
std::optional<std::int64_t> WholeNumberOf(const Value& saved) {
    if (const auto integer = saved.AsInteger()) return integer;
    // The reader gives a real as a float, or as a double when a float cannot hold it.
    std::optional<double> real = saved.AsNumber();
    if (const auto* text = saved.As<std::string>()) {
        const std::string_view digits = engine::Trim(*text);
        if (const auto integer = engine::ParseInteger(digits)) return integer;
        real = engine::ParseReal(digits);
    }
    // 2^63 is the first real past the 64-bit integers.
    constexpr double LIMIT = 9'223'372'036'854'775'808.0;
    if (!real || *real != std::trunc(*real) || *real >= LIMIT || *real < -LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

}  // namespace

bool FromSaved(const Value& saved, bool& element) {
    if (TakeExactly(saved, element)) return true;
    // As SetBool stores it.
    const auto integer = saved.AsInteger();
    if (integer && (*integer == 0 || *integer == 1)) element = *integer == 1;
    return integer && (*integer == 0 || *integer == 1);
}

bool FromSaved(const Value& saved, int& element) {
    const auto integer = WholeNumberOf(saved);
    if (!integer || !std::in_range<int>(*integer)) return false;
    element = static_cast<int>(*integer);
    return true;
}

bool FromSaved(const Value& saved, std::int64_t& element) {
    const auto integer = WholeNumberOf(saved);
    if (integer) element = *integer;
    return integer.has_value();
}

bool FromSaved(const Value& saved, float& element) {
    auto number = saved.AsNumber();
    if (const auto* text = saved.As<std::string>()) number = engine::ParseReal(engine::Trim(*text));
    if (!number || !std::isfinite(*number)) return false;
    element = static_cast<float>(*number);
    return true;
}

bool FromSaved(const Value& saved, std::string& element) {
    return TakeExactly(saved, element);
}

}  // namespace VNCore::SaveData
