/*
 * Holds a spline's points and anchor modes and keeps them consistent while they are edited. Edits
 * of single points pass through SetLocalPoint, which moves coupled points along, and then
 * EnforceMode, which realigns the opposite handle. Replacing all the points goes through
 * FitToPoints, which matches the modes to the anchors and measures the curves again. In a loop the
 * first and last anchors act as one, sharing position and mode.
 */
#include "gameplay_kit/splines/spline.h"

#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(Spline);

using Mode = Spline::BezierControlPointMode;

EnumNames<Mode> NamesOf(Mode) {
    return {{"free", Mode::Free}, {"aligned", Mode::Aligned}, {"mirrored", Mode::Mirrored}};
}

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Field("points", &Spline::m_points)
        .Field("modes", &Spline::m_modes)
        .Field("loop", &Spline::m_loop)
        .Field("distributedEvaluation", &Spline::m_distributedEvaluation)
        .Field("isInWorldSpace", &Spline::m_isInWorldSpace)
        .Field("showDirection", &Spline::m_showDirection)
        .Field("directionColour", &Spline::m_directionColour)
        .Field("stepsPerCurve", &Spline::m_stepsPerCurve)
        .Field("directionScale", &Spline::m_directionScale)
        .Field("renderWhenNotSelected", &Spline::m_renderWhenNotSelected);
}

void Spline::Check() const {
    // The curve count has to be tested too, because a single point also leaves a remainder of 1.
    // No points at all is allowed, since OnCreate then fills in the default curve.
    if (!m_points.empty() && (CurveCount() < 1 || ControlPointCount() % 3 != 1)) {
        throw AssetError("a spline has 4, 7, 10 ... points");
    }
}

void Spline::OnCreate() {
    InitSpline();
    FitToPoints();
}

void Spline::InitSpline() {
    if (m_points.empty()) Reset();
}

void Spline::Reset() {
    m_modes.clear();
    SetPoints({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
}

void Spline::SetPoints(std::vector<Vec3> points) {
    m_points = std::move(points);
    FitToPoints();
}

void Spline::FitToPoints() {
    // Seven points make two curves and so need three modes. Missing modes become Free and surplus
    // ones are dropped.
    m_modes.resize(static_cast<std::size_t>(CurveCount()) + 1, Mode::Free);
    CalculateDistribution();
}

void Spline::SetControlPoint(int index, const Vec3& point) {
    SetLocalPoint(index, m_isInWorldSpace ? GetTransform().InverseTransformPoint(point) : point);
}

void Spline::SetLocalPoint(int index, Vec3 point) {
    const int last = ControlPointCount() - 1;
    // Taken before anything moves, so a bad index throws with the spline unchanged.
    const Vec3 delta = point - At(index);
    if (m_loop && (index == 0 || index == last)) {
        At(1) += delta;
        At(last - 1) += delta;
        // Index 0 writes the last point and the last index writes point 0, which keeps the loop
        // closed.
        At(last - index) = point;
    } else if (index % 3 == 0) {
        if (index > 0) At(index - 1) += delta;
        if (index < last) At(index + 1) += delta;
    }
    At(index) = point;
    EnforceMode(index);
}

void Spline::SetControlPointMode(int index, Mode mode) {
    const std::size_t anchor = AnchorOf(index);
    m_modes.at(anchor) = mode;
    if (m_loop && (anchor == 0 || anchor + 1 == m_modes.size())) m_modes.front() = m_modes.back() = mode;
    EnforceMode(index);
}

void Spline::EnforceMode(int index) {
    const std::size_t anchor = AnchorOf(index);
    const Mode mode = m_modes.at(anchor);
    const bool isEnd = anchor == 0 || anchor + 1 == m_modes.size();
    if (mode == Mode::Free || (isEnd && !m_loop)) return;

    const int count = ControlPointCount();
    const int middle = 3 * static_cast<int>(anchor);
    // At either end of a loop the missing neighbour is the handle at the other end, past the
    // shared anchor.
    int fixed = middle > 0 ? middle - 1 : count - 2;
    int enforced = middle + 1 < count ? middle + 1 : 1;
    // The handle that was just edited stays put and the opposite one gives way.
    if (index > middle) std::swap(fixed, enforced);

    Vec3 tangent = At(middle) - At(fixed);
    // Aligned keeps the opposite handle's own length, while Mirrored copies the fixed one's. With
    // the anchor at 0, the fixed handle at x = -1 and the other 3 away, Aligned puts it at x = 3
    // and Mirrored at x = 1.
    if (mode == Mode::Aligned) tangent = Normalised(tangent) * glm::distance(At(middle), At(enforced));
    At(enforced) = At(middle) + tangent;
}

void Spline::AddPointAtIndex(int point) {
    if (point <= 0 || point > CurveCount()) return;
    const int anchor = 3 * point;
    const Vec3 middle = (At(anchor) + At(anchor - 3)) / 2.0f;
    // The new anchor goes in with both its handles, between the two handles of the old curve, so
    // the order of points holds. For point 1 they land at indices 2 to 4, and the old handle 2
    // moves to 5.
    m_points.insert(m_points.begin() + anchor - 1, {middle - RIGHT, middle, middle + RIGHT});
    m_modes.push_back(m_modes.empty() ? Mode::Free : m_modes.back());
    EnforceMode(ControlPointCount() - 4);

    if (m_loop) {
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
    CalculateDistribution();
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (!loop || m_modes.empty()) return;
    m_modes.back() = m_modes.front();
    // Moving the first point by nothing pulls the last one onto it and applies the shared mode.
    SetLocalPoint(0, At(0));
}

}  // namespace VNGameplay
