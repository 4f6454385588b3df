/*
 * Two components that sample a spline through GetPoint once they start. SplineDrawer gets a line
 * from its base class and fills it with evenly spaced samples, again on each fixed update if asked
 * to. SplinePlacer instantiates its template at intervals of t and can turn the copies. Both log
 * an error and do nothing more when a needed reference is unset.
 */
#include "gameplay_kit/splines/spline_companions.h"

#include "engine/render/renderers.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"
#include "gameplay_kit/splines/spline.h"
#include "platform/log.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(SplineDrawer);
PARADE_COMPONENT(SplinePlacer);

void SplineDrawer::Describe(TypeBuilder<SplineDrawer>& type) {
    type.Base<LineDrawer>()
        .Field("updateInRealtime", &SplineDrawer::m_updateInRealtime)
        .Field("spline", &SplineDrawer::m_spline)
        .Field("accuracy", &SplineDrawer::m_accuracy);
}

void SplineDrawer::OnStart() {
    if (!m_spline) {
        platform::Log::Error("{}: Spline is null", Object().Name());
        return;
    }
    m_lr = AddLine();
    AddPointsSpline();
}

void SplineDrawer::OnFixedUpdate() {
    if (m_updateInRealtime) AddPointsSpline();
}

void SplineDrawer::AddPointsSpline() {
    // The line is null before OnStart, and stays so when the template has no line renderer, so a
    // call from outside then does nothing.
    if (!m_lr || !m_spline) return;
    std::vector<Vec3> positions;
    // Both ends are included: an accuracy of 100 gives 101 points. The first is taken at 0 without
    // dividing, so an accuracy of 0 still yields one point.
    for (int sample = 0; static_cast<float>(sample) <= m_accuracy; ++sample) {
        positions.push_back(m_spline->GetPoint(sample == 0 ? 0 : static_cast<float>(sample) / m_accuracy));
    }
    m_lr->SetPositions(std::move(positions));
}

void SplinePlacer::Describe(TypeBuilder<SplinePlacer>& type) {
    type.Field("spline", &SplinePlacer::m_spline)
        .Field("density", &SplinePlacer::m_density)
        .Field("objectToSpawn", &SplinePlacer::m_objectToSpawn)
        .Field("faceDirection", &SplinePlacer::m_faceDirection)
        .Field("rotationDirection", &SplinePlacer::m_rotationDirection);
}

void SplinePlacer::OnStart() {
    if (!m_spline || !m_objectToSpawn) {
        platform::Log::Error("{}: {}", Object().Name(),
                             m_spline ? "Object to spawn on spline is null" : "Spline is null");
        return;
    }
    // The end of the spline gets no copy: a density of 3 gives t = 0, 1/3 and 2/3, so a loop has
    // no doubled copy at its joint. A density of 0 or less places nothing and never divides.
    for (int copy = 0; static_cast<float>(copy) < m_density; ++copy) Place(static_cast<float>(copy) / m_density);
}

void SplinePlacer::Place(float t) const {
    Transform& placer = GetTransform();
    Transform& copy = m_objectToSpawn->Instantiate(&placer).GetTransform();
    copy.SetPosition(m_spline->GetPoint(t));
    // Clears the rotation inherited from the placer, so copies that face no direction stand
    // unrotated in the world.
    copy.SetRotation(Quat(1, 0, 0, 0));
    if (m_faceDirection) {
        // The up direction comes from the placer's axes, because the copy's own rotation was just
        // reset.
        copy.LookAt(placer.LocalPosition() + m_spline->GetVelocity(t), DirectionOf(placer, m_rotationDirection));
    }
}

}  // namespace VNGameplay
