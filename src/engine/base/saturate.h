/*
 * Each function works out whether the exact result fits and, if not, picks the limit on the side
 * where it left the range. The arithmetic takes signed types only and converts the second operand
 * to the type of the first.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic for numbers that come from outside: results stop at the type's limits instead of wrapping.
namespace engine {

/// Truncates toward zero; NaN gives 0.
template <std::integral To, class From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;  // NOLINT(misc-redundant-expression): std::isnan is not constexpr.
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        // The limit itself is caught here too: the largest int64 rounds up to 2^63 as a double,
        // which would be undefined to cast back.
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        // These compare by value across signedness, so -1 cast to an unsigned type gives 0.
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both signs agree, so the sign of `b` tells the direction.
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Zero never overflows, so unequal signs mean a product below the minimum.
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace engine
