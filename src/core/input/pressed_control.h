#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"

namespace VNCore::Input {

/// Whether the finger went down this frame on a control that does not carry `exemptTag`.
inline bool WasControlPressed(std::string_view exemptTag) {
    if (!engine::Input::WentDown()) return false;
    const engine::SceneObject* selected = engine::Interface::SelectedObject();
    return selected && selected->GetComponent<engine::Selectable>() && selected->Tag() != exemptTag;
}

}  // namespace VNCore::Input
