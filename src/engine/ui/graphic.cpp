/*
 * Looks up a graphic's rectangle and canvas anew on each call, so neither can go stale when the
 * object moves to another parent.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace engine {

PARADE_COMPONENT(Graphic);

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Component>().Field("colour", &Graphic::m_colour).Field("raycastTarget", &Graphic::m_raycastTarget);
}

RectTransform& Graphic::GetRect() const {
    return RequireRect(*this);
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>();
}

}  // namespace engine
