/*
 * Evaluates a spline and measures it. Evaluate maps the overall fraction t to one curve and a
 * local parameter, then applies a cubic formula for either position or derivative.
 * CalculateDistribution stores each curve's share of the length, and Distributed uses those shares
 * to convert a fraction of length into the plain parameter. Measuring always uses plain
 * evaluation, so it never depends on the shares it is about to produce.
 */
#include "engine/scene/transform.h"
#include "gameplay_kit/splines/spline.h"

using namespace engine;

namespace VNGameplay {

namespace {

// Samples for each curve, not for the whole spline.
constexpr float DISTRIBUTION_ACCURACY = 100;
constexpr float MIN_STEP = 0.001f;
constexpr float MAX_STEP = 0.2f;

}  // namespace

Vec3 Spline::GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

Vec3 Spline::GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    // The derivative of a cubic is three times the quadratic curve through the differences of its
    // points, so this calls the overload with three points.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vec3 Spline::GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 Spline::GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    return 2.0f * LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vec3 Spline::GetPoint(float t) const {
    const Vec3 point = GetPointInternal(t, m_distributedEvaluation);
    return m_isInWorldSpace ? GetTransform().TransformPoint(point) : point;
}

Vec3 Spline::GetPointInternal(float t, bool distributed) const {
    // The parameter type CubicFormula picks the overload with four points.
    return Evaluate(&Spline::GetPoint, distributed ? Distributed(t) : t);
}

Vec3 Spline::GetVelocity(float t) const {
    return Evaluate(&Spline::GetFirstDerivative, t) - GetTransform().LocalPosition();
}

Vec3 Spline::Evaluate(CubicFormula formula, float t) const {
    if (CurveCount() < 1) {
        // With no full curve, one point stands in for all four, so the position is that point, or
        // zero, and the derivative is zero.
        const Vec3 only = m_points.empty() ? Vec3(0) : m_points.front();
        return formula(only, only, only, only, 0);
    }
    const float curves = Clamp01(t) * static_cast<float>(CurveCount());
    // At t = 1 the product equals the curve count, so the index is held at the last curve with a
    // local parameter of 1. With two curves, t = 0.75 gives 1.5: curve 1 at 0.5.
    const int curve = std::min(static_cast<int>(curves), CurveCount() - 1);
    const auto first = m_points.begin() + 3 * curve;
    return formula(first[0], first[1], first[2], first[3], curves - static_cast<float>(curve));
}

/// The plain parameter at which the share `t` of the length is reached.
float Spline::Distributed(float t) const {
    if (t <= 0 || t >= 1 || m_segmentDistribution.empty()) return t;
    float curvesPassed = 0;
    for (const float share : m_segmentDistribution) {
        // With shares 0.25 and 0.75, t = 0.5 passes the first curve, leaves 0.25, and gives (1 +
        // 1/3) / 2, about 0.67. What is left of t stays above 0, so a curve of zero length is
        // passed over and never divided by.
        if (t <= share) return (curvesPassed + t / share) / static_cast<float>(m_segmentDistribution.size());
        t -= share;
        ++curvesPassed;
    }
    // Reached only when rounding leaves the shares adding up to slightly less than t.
    return 1;
}

void Spline::CalculateDistribution() {
    m_segmentDistribution.clear();
    float total = 0;
    const auto curves = static_cast<float>(CurveCount());
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const float length = GetLengthApproximately(static_cast<float>(curve) / curves,
                                                    static_cast<float>(curve + 1) / curves, DISTRIBUTION_ACCURACY);
        m_segmentDistribution.push_back(length);
        total += length;
    }
    // When all points coincide there are no shares to form. The empty list avoids a division by
    // zero and makes Distributed return t unchanged.
    if (total <= 0) m_segmentDistribution.clear();
    for (float& share : m_segmentDistribution) share /= total;
}

float Spline::AccuracyToStepSize(float accuracy) {
    // An accuracy of 100 gives 0.01, 2 is held at 0.2, and 5000 at 0.001. Zero or less gives the
    // coarsest step.
    return accuracy > 0 ? std::clamp(1 / accuracy, MIN_STEP, MAX_STEP) : MAX_STEP;
}

float Spline::GetLengthApproximately(float from, float to, float accuracy) const {
    // The bounds may come in either order.
    const float start = Clamp01(std::min(from, to));
    const float end = Clamp01(std::max(from, to));
    const float step = AccuracyToStepSize(accuracy);

    float length = 0;
    Vec3 previous = GetPointInternal(start, false);
    for (float share = 0; share < 1;) {
        // Stepping before sampling makes the last piece reach the end even when the step does not
        // divide 1 evenly.
        share += step;
        const Vec3 point = GetPointInternal(Lerp(start, end, share), false);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

Vec3 Spline::FindClosestPoint(const Vec3& worldPoint, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    normalizedT = -1;
    Vec3 closest(0);
    float shortest = std::numeric_limits<float>::infinity();
    for (float t = 0; t < 1; t += step) {
        const Vec3 point = GetPoint(t);
        const float distance = glm::distance(worldPoint, point);
        // Of equally near samples the first one wins. The result is a sample, not a refined
        // minimum, so its precision depends on the step.
        if (distance < shortest) {
            shortest = distance;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

}  // namespace VNGameplay
