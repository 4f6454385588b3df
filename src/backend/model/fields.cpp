#include "backend/model/fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "backend/model/server_object.h"

using namespace VNCore;

namespace VNServer::Fields {

namespace {

/// White space around the number and a leading sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<std::int64_t> ToInteger(const Value& value) {
    if (const auto integer = value.AsInteger()) return integer;
    if (const auto* text = value.As<std::string>()) return ParseNumber<std::int64_t>(*text);

    constexpr double LIMIT = 0x1p63;
    const auto real = value.AsNumber();
    if (!real || !(*real >= -LIMIT && *real < LIMIT)) return std::nullopt;
    // Rounds a half to the even neighbour.
    return std::llrint(*real);
}

template <class Integer>
bool FillInteger(Integer& field, const Value& value) {
    const auto integer = ToInteger(value);
    if (!integer || !std::in_range<Integer>(*integer)) return false;
    field = static_cast<Integer>(*integer);
    return true;
}

template <class T>
bool FillExact(T& field, const Value& value) {
    const T* content = value.As<T>();
    if (content) field = *content;
    return content != nullptr;
}

}  // namespace

bool Fill(bool& field, const Value& value, FillMode) {
    return FillExact(field, value);
}

bool Fill(std::int32_t& field, const Value& value, FillMode) {
    return FillInteger(field, value);
}

bool Fill(std::int64_t& field, const Value& value, FillMode) {
    return FillInteger(field, value);
}

bool Fill(float& field, const Value& value, FillMode) {
    std::optional<double> number = value.AsNumber();
    if (const auto* text = value.As<std::string>()) number = ParseNumber<float>(*text);
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return false;
    field = static_cast<float>(*number);
    return true;
}

bool Fill(std::string& field, const Value& value, FillMode) {
    if (const auto integer = value.AsInteger()) {
        field = std::to_string(*integer);
        return true;
    }
    if (const float* real = value.As<float>()) {
        field = fmt::format("{}", *real);
        return true;
    }
    return FillExact(field, value);
}

bool Fill(Table& field, const Value& value, FillMode) {
    return FillExact(field, value);
}

bool Fill(Requests::ServerObjectBase& field, const Value& value, FillMode mode) {
    if (value.IsNull()) return false;
    // Anything else where a record belongs reads as an empty table, which leaves the record as it is.
    if (const auto* table = value.As<Table>())
        field.FillFields(*table, mode == FillMode::RESTORE ? mode : FillMode::MERGE);
    return true;
}

Value GenerateRecord(const Requests::ServerObjectBase& record, Form form) {
    return record.GenerateFields(form);
}

}  // namespace VNServer::Fields
