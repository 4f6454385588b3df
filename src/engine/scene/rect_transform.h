#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// The transform of an interface object: a rectangle anchored to its parent's. Anchors and pivot are fractions, from
/// the bottom left. The anchored position is the pivot's offset from the anchors, and the size delta is how much larger
/// the rectangle is than the space between them.
class RectTransform final : public Transform {
public:
    /// The object's transform if it is a rectangle, else null.
    static RectTransform* Of(const SceneObject& object);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// In this transform's own space, whose origin is the pivot.
    Rect LocalRect() const;

    Vec3 LocalPosition() const override;
    void SetLocalPosition(const Vec3& position) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Change(Vec2& member, Vec2 value);

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
};

}  // namespace engine
