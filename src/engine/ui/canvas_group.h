#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades or locks all that is on and below its object. Presses pass through a group that has faded out altogether.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return Clamp01(m_alpha); }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// While false, its controls still stop presses but do not act on them.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

/// Cuts all that is on and below its object to its rectangle, for the eye and for the pointer.
class RectMask : public Component {};

}  // namespace engine
