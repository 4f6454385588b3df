/*
 * Works out a rectangle's size and position on request from its anchors, pivot, offset and size
 * delta, together with the parent's rectangle. The setters pass through Change, which invalidates
 * the transform just when a value differs.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace engine {

RectTransform* RectTransform::Of(const SceneObject& object) {
    Transform& transform = object.GetTransform();
    // Comparing the exact type is enough because RectTransform is final.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_anchorMin, min);
    Change(m_anchorMax, max);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(m_pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(m_anchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Change(m_sizeDelta, delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta set just before. With pivot 0.5, the offsets 10 and -30 give a delta of
    // -40 and a position of 10 - 20 = -10.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

Vec2 RectTransform::Size() const {
    if (m_anchorMin == m_anchorMax) return m_sizeDelta;
    // Anchors 0 and 1 in a parent 200 wide with a delta of -40 give 160.
    return ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + m_anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(const Vec3& position) {
    // The base keeps just z; x and y are derived from the anchored position.
    Transform::SetLocalPosition({0, 0, position.z});
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent() ? Of(Parent()->Object()) : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors: 0.5 with anchors 0 and 1 is the parent's
    // centre.
    return parent.Min() + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    if (std::exchange(member, value) != value) Invalidate();
}

}  // namespace engine
