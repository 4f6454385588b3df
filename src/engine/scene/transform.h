#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a scene object is, and its place in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    enum class Keep { LOCAL, WORLD };

    virtual Vec3 LocalPosition() const { return m_position; }
    virtual void SetLocalPosition(const Vec3& position);
    const Quat& LocalRotation() const { return m_rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    /// Exact unless a rotated child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void LookAt(const Vec3& target, const Vec3& up = UP);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// The origin when the transform is scaled to nothing.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    Transform* Parent() const { return m_parent; }
    Transform& Root();
    /// Makes this the last child of `parent`, or a root for null.
    void SetParent(Transform* parent, Keep keep = Keep::LOCAL);
    bool IsInside(const Transform& ancestor) const;

    /// Copy the list before doing anything that can add, move or remove children.
    const std::vector<Transform*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows a path of child names, such as "Head/Hat".
    Transform* Find(std::string_view path);
    /// Like Find, but the first name may be at any depth; the shallowest match wins.
    Transform* Search(std::string_view path);

protected:
    /// Marks what was worked out for this transform and those below it as out of date.
    void Invalidate();

private:
    friend class SceneObject;
    friend class World;

    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_localToWorld{1};
    mutable bool m_stale = true;
};

}  // namespace engine
