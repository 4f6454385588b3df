#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The rubber stamp that comes down where the player taps the folder, once a hearing. It is for fun, and decides
/// nothing.
class ParoleStamp : public engine::Component {
public:
    static constexpr const char* STAMP_FOLDER = "StampFolder";
    static constexpr float STAMP_HEIGHT_OFFSET = 0.1f;

    static void Describe(engine::TypeBuilder<ParoleStamp>& type);

    /// Nothing once the folder bears its mark: more would pile up into a red knot over the page.
    void Stamp(const engine::Vec3& hitPoint);
    bool IsStamping() const { return m_stamping; }
    bool HasStamped() const;
    void RemoveAllStamps();

private:
    // Animation events.
    void StampFolder();
    void FinishedStamp();

    /// Over `point`, at that height above the stamp's parent.
    engine::Vec3 Above(const engine::Vec3& point, float height) const;

    engine::Asset<engine::Prefab> m_stampSprite;
    engine::Handle<engine::Transform> m_stampContainer;

    bool m_stamping = false;
};
