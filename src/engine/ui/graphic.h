#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {

class Canvas;
class Painter;

/// Base of all that a canvas draws. By itself it draws nothing, but its rectangle still catches the pointer.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Colour GetColour() const { return m_colour; }
    void SetColour(const Colour& colour) { m_colour = colour; }
    /// Whether a press on its rectangle stops here.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    /// Throws AssetError when the object is not a rectangle.
    RectTransform& GetRect() const;
    /// The nearest canvas on or above the object, or null.
    Canvas* GetCanvas() const;

    /// Draws in the rectangle's own space.
    virtual void Paint(Painter& /*painter*/) const {}
    /// An area of that space through which nothing shows; it need not be the largest.
    virtual Rect SolidArea() const { return {}; }

    void Check() const override { GetRect(); }

protected:
    Colour m_colour;
    bool m_raycastTarget = true;
};

}  // namespace engine
