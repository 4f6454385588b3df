#include "drive/look.h"

#include <algorithm>

#include "core/ui/pop_up_base.h"
#include "core/ui/screen_manager.h"
#include "engine/base/strings.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace drive {

using namespace engine;

namespace {

Vec2 FromTopLeft(Vec2 screenPoint) {
    return {screenPoint.x, Display::Size().y - screenPoint.y};
}

void AddScreenAndPopUps(Look& look) {
    // Not through Instance, which would create the manager.
    const auto* screens = FindComponent<VNUserInterface::ScreenManager>();
    if (const auto* top = screens ? screens->GetCurrentScreen() : nullptr) look.screen = BareNameOf(typeid(*top));
    for (const auto* popUp : FindComponents<VNCore::UI::PopUpBase>()) look.popups.push_back(BareNameOf(typeid(*popUp)));
}

void AddTextsAndControls(Look& look) {
    for (const Text* text : Interface::VisibleTexts()) look.texts.push_back(text->GetText());
    for (const Interface::ReachableControl& control : Interface::ReachableControls()) {
        const Vec2 point = FromTopLeft(control.point);
        look.controls.push_back({control.action, control.text, point.x, point.y});
    }
}

}  // namespace

Look Look::Now() {
    Look look;
    AddScreenAndPopUps(look);
    AddTextsAndControls(look);
    return look;
}

const Look::Control* Look::FindControl(std::string_view action) const {
    const auto found =
        std::find_if(controls.rbegin(), controls.rend(), [&](const Control& control) { return control.action == action; });
    return found == controls.rend() ? nullptr : &*found;
}

bool Look::HasPopUp(std::string_view name) const {
    return std::ranges::count(popups, name) > 0;
}

bool Look::Shows(std::string_view part) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace drive
