#pragma once

#include "gameplay_kit/splines/direction_vector.h"
#include "gameplay_kit/splines/line_drawer.h"

namespace VNGameplay {

class Spline;

/// Draws a spline as a line, from its first frame on.
class SplineDrawer : public LineDrawer {
public:
    static void Describe(engine::TypeBuilder<SplineDrawer>& type);

    engine::LineRenderer* LineRender() const { return m_lr.Get(); }
    /// Lays the line along the spline as it is now.
    void AddPointsSpline();

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    bool m_updateInRealtime = false;
    engine::Handle<Spline> m_spline;
    /// The number of straight pieces in the line.
    float m_accuracy = 100;

    engine::Handle<engine::LineRenderer> m_lr;
};

/// Places copies of a template along a spline, at its first frame.
class SplinePlacer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SplinePlacer>& type);

private:
    void OnStart() override;
    void Place(float t) const;

    engine::Handle<Spline> m_spline;
    /// Copies along the whole spline.
    float m_density = 3;
    engine::Asset<engine::Prefab> m_objectToSpawn;
    bool m_faceDirection = false;
    DirectionVector m_rotationDirection = DirectionVector::UP;
};

}  // namespace VNGameplay
