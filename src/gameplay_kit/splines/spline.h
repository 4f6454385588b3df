#pragma once

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace VNGameplay {

/// A path of cubic Bezier curves. Its points go anchor, handle, handle, anchor ..., 3n + 1 for n curves, and are stored
/// in the object's space. A place on it is a fraction `t` from 0 to 1. An index that is no point throws
/// std::out_of_range.
class Spline : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    /// How an anchor couples its two handles: not at all, in one line, or as mirror images.
    enum class BezierControlPointMode { Free, Aligned, Mirrored };

    static void Describe(engine::TypeBuilder<Spline>& type);

    // One cubic or quadratic curve. All but the quadratic derivative clamp `t`.
    static Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);
    static Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);
    static Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);
    static Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);

    /// Resets a spline that has no points.
    void InitSpline();
    /// One straight curve along x.
    void Reset();

    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points);
    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    /// Whether SetControlPoint takes, and GetPoint gives, world positions.
    bool IsInWorldSpace() const { return m_isInWorldSpace; }

    Vec3 GetControlPoint(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    /// An anchor takes its handles along.
    void SetControlPoint(int index, const Vec3& point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(AnchorOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Adds an anchor in the middle of the curve that ends at anchor number `point`, if there is one.
    void AddPointAtIndex(int point);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);

    Vec3 GetPoint(float t) const;
    /// In the object's space. When `distributed`, each curve takes the share of `t` that it has of the length.
    Vec3 GetPointInternal(float t, bool distributed) const;
    /// The derivative by the plain parameter, less the object's local position.
    Vec3 GetVelocity(float t) const;
    /// Measures the curves' shares again; due after moving points.
    void CalculateDistribution();

    // `accuracy` is a number of samples, kept between 5 and 1000.
    static float AccuracyToStepSize(float accuracy);
    float GetLengthApproximately(float from, float to, float accuracy) const;
    Vec3 FindClosestPoint(const Vec3& worldPoint, float& normalizedT, float accuracy) const;

    // How an editing tool shows it.
    bool ShowDirection() const { return m_showDirection; }
    const engine::Colour& GetDirectionColour() const { return m_directionColour; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }
    float GetDirectionScale() const { return m_directionScale; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }

    void Check() const override;

private:
    using CubicFormula = Vec3 (*)(const Vec3&, const Vec3&, const Vec3&, const Vec3&, float);

    static std::size_t AnchorOf(int index) { return static_cast<std::size_t>((index + 1) / 3); }

    void OnCreate() override;
    void FitToPoints();
    Vec3& At(int index) { return m_points.at(static_cast<std::size_t>(index)); }
    void SetLocalPoint(int index, Vec3 point);
    void EnforceMode(int index);
    float Distributed(float t) const;
    Vec3 Evaluate(CubicFormula formula, float t) const;

    std::vector<Vec3> m_points;
    /// One for each anchor.
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    engine::Colour m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;

    std::vector<float> m_segmentDistribution;
};

engine::EnumNames<Spline::BezierControlPointMode> NamesOf(Spline::BezierControlPointMode);

}  // namespace VNGameplay
