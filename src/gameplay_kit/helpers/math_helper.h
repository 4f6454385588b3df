#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
class Transform;
}

/// Plain functions on numbers, angles, vectors and colours for gameplay code.
namespace VNGameplay::MathHelper {

using engine::Colour;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// The two bounds of an input range must differ.
float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
float Remap(float value, float from1, float to1, float from2, float to2);
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);
/// Wraps at 64 bits.
std::int64_t LongPower(std::int64_t base, std::int64_t exponent);

// Angles in degrees.

/// Of the line from the first point to the second, against the x axis; negative when it leads down.
float AngleBetween(Vec2 vec1, Vec2 vec2);
/// The same in the ground plane, with z in the place of y.
float AngleBetween3D(const Vec3& vec1, const Vec3& vec2);
/// About the z axis.
Vec3 RotateDirectionByAngle(const Vec3& direction, float angle);
/// From 0 up to 360.
float NormalizeAngle(float eulerAngle);
/// Clamps to the window moved by whole turns to where `angle` is.
float ClampAngle(float angle, float min, float max);
/// The rotation about z alone by the nearest multiple of `anglePrecision`.
Quat RoundRotation2D(const Quat& rotation, float anglePrecision);
/// The rotation about z that turns up away from `target`.
Quat LookAt2D(const Vec3& from, const Vec3& target);

// Angles in radians. The 3D forms work in the ground plane, and a circle without a radius has radius 1.
float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle);
float AngleOnCircle3D(const Vec3& circleCenter, const Vec3& point);
Vec3 PointOnCircle(const Vec3& circleCenter, float angle);
Vec3 PointOnCircle3D(const Vec3& circleCenter, float angle);
/// Where the point is after this frame.
Vec3 MoveInCircle(const Vec3& circleCenter, float radius, float angleOnCircle, float angularVelocity,
                  bool clockWise = false);
Vec3 MoveInCircleByAngle3D(const Vec3& circleCenter, float startAngle, float angle);
/// A unit vector in the ground plane.
Vec3 RotateByAngle(const Vec3& vector, float angle);

Vec3 DirectionTo(const Vec3& from, const Vec3& target);
Vec3 PerpendicularVector2D(const Vec3& vector, bool left = true);
Vec3 LimitMagnitude(const Vec3& vector, float maxMagnitude);
/// Null when none is nearer than `maxDistance`. Of equals the first wins.
engine::Transform* GetClosest(const Vec3& referencePoint, std::span<engine::Transform* const> objects,
                              float maxDistance = std::numeric_limits<float>::infinity());
/// Negative infinity in every part for an empty list.
Vec3 GetClosest(const Vec3& referencePoint, std::span<const Vec3> objects);

/// Bright and opaque, from the shared generator.
Colour MakeRandomColour();
/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, without a "#". Anything else is white.
Colour HexToColor(std::string_view hexCode);
/// RRGGBBAA
std::string ColorToHex(const Colour& colour);

}  // namespace VNGameplay::MathHelper
