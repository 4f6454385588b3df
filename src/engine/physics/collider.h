#pragma once

#include <optional>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/scene/component.h"

namespace engine {

struct Hull;

/// A shape that rays can hit and that other shapes can overlap. It follows its object's transform, and takes part
/// while it is active and enabled.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger reports the colliders that enter it to the TriggerHandlers on both objects.
    bool IsTrigger() const { return m_isTrigger; }
    /// A flat collider belongs to a 2D world in the XY plane: it meets only other flat ones, at any depth, and no ray.
    bool IsFlat() const { return m_flat; }
    /// In the object's own space.
    const Vec3& Centre() const { return m_centre; }

    Bounds GetBounds() const;
    virtual Hull WorldHull() const = 0;
    /// How far along `ray`, whose direction has length 1, it enters the shape. A ray that starts inside misses.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 m_centre{0};
    bool m_isTrigger = false;
    bool m_flat = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }

    Hull WorldHull() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    Vec3 m_size{1};
};

/// Stays round under an uneven scale: the largest factor counts.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    Hull WorldHull() const override;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    float WorldRadius() const;

    float m_radius = 0.5f;
};

/// A few triangles, three corners each, clockwise from outside. Overlap tests are exact only for a convex shape.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    bool IsConvex() const { return m_convex; }

    Hull WorldHull() const override;
    std::optional<float> Intersect(const Ray& ray) const override;
    void Check() const override;

private:
    std::vector<Vec3> WorldCorners() const;

    std::vector<Vec3> m_corners;
    bool m_convex = false;
};

}  // namespace engine
