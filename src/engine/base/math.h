#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Y is up, Z is forward, the space is left-handed, and angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// sRGB with straight alpha, each channel from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Colour operator*(const Colour& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour WHITE{1, 1, 1, 1};
inline constexpr Colour BLACK{0, 0, 0, 1};

/// An axis-aligned rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float weight) {
    return from + (to - from) * weight;
}

constexpr Colour LerpUnclamped(const Colour& from, const Colour& to, float weight) {
    return {LerpUnclamped(from.r, to.r, weight), LerpUnclamped(from.g, to.g, weight),
            LerpUnclamped(from.b, to.b, weight), LerpUnclamped(from.a, to.a, weight)};
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float weight) {
    return LerpUnclamped(from, to, Clamp01(weight));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);
/// The zero vector when `vector` has no direction.
Vec3 Normalised(const Vec3& vector);

/// The rotation about Z, then X, then Y.
Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
/// The identity when `forward` has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
/// Both interpolations take the shorter way round and leave `weight` unclamped.
Quat Slerp(const Quat& from, const Quat& to, float weight);
Quat Nlerp(const Quat& from, const Quat& to, float weight);

}  // namespace engine
