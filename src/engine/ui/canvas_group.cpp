/*
 * Registers both components and names the group's fields for data; a mask has no fields, so
 * registration is all it needs.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/describe.h"

namespace engine {

PARADE_COMPONENT(CanvasGroup);
PARADE_COMPONENT(RectMask);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
}

}  // namespace engine
