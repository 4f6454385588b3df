/*
 * Stores position, rotation and scale relative to the parent and works out the world matrix only
 * when it is read. Setters mark the transform and all below it stale; LocalToWorld then rebuilds
 * from the topmost stale ancestor down. World-space setters convert their value through the parent
 * and end in the local setters. A change of parent goes through World, which also runs the hooks
 * that the move calls for.
 */
#include "engine/scene/transform.h"

#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

void Transform::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_scale, scale) != scale) Invalidate();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(const Quat& rotation) {
    // With the parent turned 90 degrees and 120 wanted about the same axis, the local rotation
    // becomes 30.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    SetRotation(LookRotation(target - Position(), up));
}

const Mat4& Transform::LocalToWorld() const {
    if (m_stale) {
        Mat4 local = glm::mat4_cast(m_rotation);
        // Scaling the rotation's columns makes scale act first, then rotation; the position in
        // column 3 comes last.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_stale = false;
    }
    return m_localToWorld;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const glm::mat3 axes(LocalToWorld());
    // Rejects subnormal determinants as well as zero: a uniform scale of 1e-13 gives about 1e-39,
    // which is below the normal float range.
    if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
    return glm::inverse(axes) * (world - Position());
}

Transform& Transform::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (!IsAlive() || (parent && !parent->IsAlive())) return;
    if (parent && parent->IsInside(*this)) throw std::logic_error("an object cannot be placed inside itself");

    // Read before Link, which changes the parent that these depend on.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    World::Link(*this, parent);
    if (keep == Keep::WORLD) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        // World scale 2 below a parent of 4 gives 0.5. With a zero on any axis the local scale
        // stays as it was.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
    }
    // Comes last so that hooks see the final pose.
    World::Wake(Object());
}

bool Transform::IsInside(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

int Transform::SiblingIndex() const {
    if (!m_parent) return 0;
    return static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The count is taken after the removal: moving A of A, B, C to 2 inserts it behind B, C.
    // SetAsLastSibling passes 3 here, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Without a slash, npos + 1 would wrap to 0 and make the rest the whole path again.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Transform* child : m_children) {
        if (child->Object().Name() != name) continue;
        // If this child lacks the rest of the path, a sibling of the same name may still have it.
        if (Transform* match = child->Find(rest)) return match;
    }
    return nullptr;
}

Transform* Transform::Search(std::string_view path) {
    std::vector<Transform*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform& next = *queue[i];
        if (Transform* match = next.Find(path)) return match;
        for (Transform* child : next.m_children) {
            // A leaf could only match an empty path, which the first turn has already answered.
            if (!child->m_children.empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

void Transform::Invalidate() {
    // A child is never worked out before its parent, so everything below a stale transform is stale already.
    if (std::exchange(m_stale, true)) return;
    for (Transform* child : m_children) child->Invalidate();
}

}  // namespace engine
