/*
 * Gathers stateless helpers for ranges, angles, circles, nearest points and colours. The 2D
 * functions work in the x-y plane, while those marked 3D use x and z and ignore height. Angles on
 * circles are in radians; the Euler helpers, LookAt2D and AngleBetween use degrees.
 */
#include "gameplay_kit/helpers/math_helper.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"

using namespace engine;

namespace VNGameplay::MathHelper {

namespace {

constexpr float FULL_TURN = 360;
constexpr float INFINITE = std::numeric_limits<float>::infinity();

Vec2 OnGround(const Vec3& point) {
    return {point.x, point.z};
}

Quat AboutZ(float degrees) {
    return FromEuler({0, 0, degrees});
}

// The limit shrinks to the best distance so far, so on a tie the earlier item stays. If nothing is
// nearer than the first limit, the given best comes back.
template <class Item, class PositionOf>
Item Closest(const Vec3& reference, std::span<const Item> items, Item best, float limit, PositionOf positionOf) {
    for (const Item& item : items) {
        const float distance = glm::distance(reference, positionOf(item));
        if (distance >= limit) continue;
        limit = distance;
        best = item;
    }
    return best;
}

}  // namespace

// Maps 5 from 0..10 to 150 in 100..200. The input range must not be empty, as its width is the
// divisor.
float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// outMin must not be above outMax.
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    const float mapped = MapFloatUnclamped(value, inMin, inMax, outMin, outMax);
    return mapped < outMin ? outMin : std::min(mapped, outMax);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue) {
    return Lerp(minValue, maxValue, (key - minKey) / (maxKey - minKey));
}

// Squares the base for each binary digit of the exponent: 3^5 multiplies 3 by 81. Unsigned
// arithmetic makes an overflow wrap around instead of being undefined. An exponent of 0 or less
// gives 1.
std::int64_t LongPower(std::int64_t base, std::int64_t exponent) {
    std::uint64_t result = 1;
    for (auto square = static_cast<std::uint64_t>(base); exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2 == 1) result *= square;
    }
    return static_cast<std::int64_t>(result);
}

// The direction of the line from the first point to the second, so (1, 0) and (0, 1) give 135. It
// is negative when the second point is lower.
float AngleBetween(Vec2 vec1, Vec2 vec2) {
    const float angle = std::abs(glm::degrees(AngleOnCircle(vec1, vec2)));
    return vec2.y < vec1.y ? -angle : angle;
}

float AngleBetween3D(const Vec3& vec1, const Vec3& vec2) {
    return AngleBetween(OnGround(vec1), OnGround(vec2));
}

Vec3 RotateDirectionByAngle(const Vec3& direction, float angle) {
    return AboutZ(angle) * direction;
}

// The result lies from 0 up to, but not including, 360: -30 becomes 330.
float NormalizeAngle(float eulerAngle) {
    const float remainder = std::fmod(eulerAngle, FULL_TURN);
    // The sum rounds to a whole turn for a remainder just below zero.
    return remainder < 0 ? std::fmod(remainder + FULL_TURN, FULL_TURN) : remainder;
}

// Moves the allowed range to the turn nearest the angle, so the result is not normalised. For
// -30..30, an angle of 300 is held against 330..390 and becomes 330.
float ClampAngle(float angle, float min, float max) {
    const float windowStart = (min + max) / 2 - FULL_TURN / 2;
    const float turns = std::floor((angle - windowStart) / FULL_TURN) * FULL_TURN;
    return angle < turns + min ? turns + min : std::min(angle, turns + max);
}

// With a precision of 45, 50 becomes 45, and the midpoint 67.5 goes up to 90. Turns about x and y
// are dropped.
Quat RoundRotation2D(const Quat& rotation, float anglePrecision) {
    const float angle = ToEuler(rotation).z;
    const float below = std::floor(angle / anglePrecision) * anglePrecision;
    const float above = std::ceil(angle / anglePrecision) * anglePrecision;
    return AboutZ(std::abs(angle - below) < std::abs(above - angle) ? below : above);
}

// A target straight below gives 0 degrees, one to the right 90.
Quat LookAt2D(const Vec3& from, const Vec3& target) {
    return AboutZ(glm::degrees(AngleOnCircle(Vec2(target), Vec2(from))) - FULL_TURN / 4);
}

float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle) {
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(const Vec3& circleCenter, const Vec3& point) {
    return AngleOnCircle(OnGround(circleCenter), OnGround(point));
}

// The circle has radius 1, and z is set to 0.
Vec3 PointOnCircle(const Vec3& circleCenter, float angle) {
    return {std::cos(angle) + circleCenter.x, std::sin(angle) + circleCenter.y, 0};
}

Vec3 PointOnCircle3D(const Vec3& circleCenter, float angle) {
    return {std::cos(angle) + circleCenter.x, 0, std::sin(angle) + circleCenter.z};
}

// Nothing is stored, so the caller must advance angleOnCircle itself between calls.
Vec3 MoveInCircle(const Vec3& circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockWise) {
    const float angle = angleOnCircle + (clockWise ? -angularVelocity : angularVelocity) * Time::Delta();
    // The point is scaled about the origin and then shifted, so the radius does not scale the
    // centre.
    return PointOnCircle(Vec3(0), angle) * radius + Vec3(circleCenter.x, circleCenter.y, 0);
}

Vec3 MoveInCircleByAngle3D(const Vec3& circleCenter, float startAngle, float angle) {
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

// Only the direction in the ground plane survives: (3, 0, 0) turned by a quarter gives a vector of
// length 1.
Vec3 RotateByAngle(const Vec3& vector, float angle) {
    return MoveInCircleByAngle3D(Vec3(0), AngleOnCircle3D(Vec3(0), vector), angle);
}

Vec3 DirectionTo(const Vec3& from, const Vec3& target) {
    return Normalised(target - from);
}

Vec3 PerpendicularVector2D(const Vec3& vector, bool left) {
    return left ? Vec3(vector.y, -vector.x, 0) : Vec3(-vector.y, vector.x, 0);
}

// A zero vector always takes the first branch, so it is never normalised.
Vec3 LimitMagnitude(const Vec3& vector, float maxMagnitude) {
    return glm::dot(vector, vector) <= maxMagnitude * maxMagnitude ? vector : Normalised(vector) * maxMagnitude;
}

Transform* GetClosest(const Vec3& referencePoint, std::span<Transform* const> objects, float maxDistance) {
    return Closest<Transform*>(referencePoint, objects, nullptr, maxDistance,
                               [](const Transform* object) { return object->Position(); });
}

// An empty list gives negative infinity on all axes.
Vec3 GetClosest(const Vec3& referencePoint, std::span<const Vec3> objects) {
    return Closest<Vec3>(referencePoint, objects, Vec3(-INFINITE), INFINITE, [](const Vec3& point) { return point; });
}

Colour MakeRandomColour() {
    const float hue = Random::Range(0.0f, 0.8f);
    const float saturation = Random::Range(0.5f, 0.8f);
    const float value = Random::Range(0.8f, 1.0f);
    // Each channel is the same wave over the six sectors of the hue circle, with a shift of its own.
    const auto channel = [&](float shift) {
        const float sector = std::fmod(shift + hue * 6, 6.0f);
        // For hue 0 the sectors are 5, 3 and 1: red keeps the full value, while green and blue are
        // lowered by the saturation.
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Colour HexToColor(std::string_view hexCode) {
    // Up to four characters mean one digit a channel, otherwise two. A leading # is not accepted
    // and gives white.
    const std::size_t digits = hexCode.size() > 4 ? 2 : 1;
    if (hexCode.size() != 3 * digits && hexCode.size() != 4 * digits) return WHITE;

    // Alpha stays 1 when the code has only three channels.
    Vec4 channels{1};
    for (int channel = 0; !hexCode.empty(); ++channel, hexCode.remove_prefix(digits)) {
        unsigned level = 0;
        const char* end = hexCode.data() + digits;
        // Also catches a pair that is only half a number, such as 1G.
        if (std::from_chars(hexCode.data(), end, level, 16).ptr != end) return WHITE;
        channels[channel] = static_cast<float>(level) / (digits == 1 ? 0xF : 0xFF);
    }
    return {channels.x, channels.y, channels.z, channels.w};
}

// Writes eight digits, which HexToColor can read: (1, 0.5, 0, 1) becomes FF8000FF.
std::string ColorToHex(const Colour& colour) {
    std::string text;
    for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
        text += fmt::format("{:02X}", std::lrint(Clamp01(channel) * 0xFF));
    }
    return text;
}

}  // namespace VNGameplay::MathHelper
