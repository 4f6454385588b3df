#include "core/save_data/saved_collections.h"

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

bool FromSaved(const Value& saved, bool& element) {
    return TakeExactly(saved, element);
}

bool FromSaved(const Value& saved, int& element) {
    // The lowest int comes back from JSON as a 64-bit integer.
    const auto integer = saved.AsInteger();
    if (!integer || !std::in_range<int>(*integer)) return false;
    element = static_cast<int>(*integer);
    return true;
}

bool FromSaved(const Value& saved, std::int64_t& element) {
    const auto* text = saved.As<std::string>();
    const auto integer = text ? engine::ParseInteger(*text) : saved.AsInteger();
    if (integer) element = *integer;
    return integer.has_value();
}

bool FromSaved(const Value& saved, float& element) {
    const auto number = saved.AsNumber();
    if (number) element = static_cast<float>(*number);
    return number.has_value();
}

bool FromSaved(const Value& saved, std::string& element) {
    return TakeExactly(saved, element);
}

}  // namespace VNCore::SaveData
