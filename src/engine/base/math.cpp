/*
 * Builds rotations from angles or directions, reads angles back out of them and blends between
 * them. Normalised is the shared guard against degenerate input: LookRotation compares its result
 * with the exact zero vector to find directions it cannot use.
 */
#include "engine/base/math.h"

namespace engine {
namespace {

constexpr float TINY = 1e-6f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    if (degrees >= 0) return degrees;
    // Rounding noise just below zero must not read as a full turn.
    return degrees > -1e-3f ? 0 : degrees + 360;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude but never drops below 1e-6: 1000 and
    // 1000.0005 count as equal, 0 and 0.00001 do not.
    return std::abs(a - b) <= TINY * std::max({std::abs(a), std::abs(b), 1.0f});
}

Vec3 Normalised(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > TINY && std::isfinite(length) ? vector / length : Vec3(0);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is the rotated forward axis, so its horizontal length is the cosine of the pitch.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-3f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalised(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalised(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so x becomes RIGHT made perpendicular
    // to z, or comes from FORWARD when z itself is close to RIGHT.
    if (x == Vec3(0)) x = Normalised(glm::cross(z, std::abs(z.x) < 0.9f ? glm::cross(RIGHT, z) : FORWARD));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float weight) {
    return glm::normalize(glm::slerp(from, to, weight));
}

Quat Nlerp(const Quat& from, const Quat& to, float weight) {
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // way.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - weight) + nearer * weight);
}

}  // namespace engine
