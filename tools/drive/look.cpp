/*
 * Takes a snapshot of the running game by asking the scene's own components, not by reading
 * pixels. Look::Now lets four helpers fill one Look in turn, each leaving its fields empty where
 * its component is absent. The ad flag is worked out after them, since it searches the controls
 * already gathered. What is stored are values, so a Look no longer tells the truth once another
 * frame has run.
 */
#include "drive/look.h"

#include <algorithm>

#include "ads/ads_access.h"
#include "core/ui/pop_up_base.h"
#include "core/ui/screen_manager.h"
#include "engine/base/strings.h"
#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text.h"
#include "game/lineup/suspect_manager.h"
#include "game/sketch/drawing_area.h"

namespace drive {

using namespace engine;

namespace {

/// Above the feet, and on the body of even the shortest suspect.
constexpr Vec3 CHEST{0, 4, 0};

// Engine points count y from the bottom, so y is mirrored: on a screen 960 high, 900 becomes 60.
Vec2 FromTopLeft(Vec2 screenPoint) {
    return {screenPoint.x, Display::Size().y - screenPoint.y};
}

void AddScreenAndPopUps(Look& look) {
    // Not through Instance, which would create the manager.
    const auto* screens = FindComponent<VNUserInterface::ScreenManager>();
    // The pointer is followed so that typeid names the class actually shown and not the base.
    // Without a manager or a current screen, the field stays unset.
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

/// Only while it takes strokes.
void AddPad(Look& look) {
    const auto* pad = FindComponent<DrawingArea>();
    if (!pad || !pad->IsEnabled()) return;
    const Rect area = ScreenRectOf(*RectTransform::Of(pad->Object()));
    // With y counted upwards, Max holds the top edge, which becomes the y of the top left corner.
    look.pad = {area.x, FromTopLeft(area.Max()).y, area.width, area.height};
}

void AddSuspects(Look& look) {
    const auto* row = FindComponent<SuspectManager>();
    const Camera* camera = Camera::Main();
    if (!row || !camera) return;
    for (const Handle<Suspect>& suspect : row->Suspects()) {
        const Vec2 point = FromTopLeft(camera->WorldToScreen(suspect->GetTransform().Position() + CHEST));
        look.suspects.push_back(
            {point.x, point.y, row->IsCorrect(suspect.Get()), row->WasWronglyArrested(suspect.Get())});
    }
}

}  // namespace

Look Look::Now() {
    Look look;
    AddScreenAndPopUps(look);
    AddTextsAndControls(look);
    AddPad(look);
    AddSuspects(look);
    // The notice that a banner opens is not one of the ad systems' ads.
    look.ad = VNCore::Arbor::AdsAccess::IsAdShowing() || look.FindControl("StandInAd.Close");
    return look;
}

// Searches backwards because later controls lie in front. The pointer goes into this Look's own
// list, so the Look must outlive it.
const Look::Control* Look::FindControl(std::string_view action) const {
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const Control& control) { return control.action == action; });
    return found == controls.rend() ? nullptr : &*found;
}

bool Look::HasPopUp(std::string_view name) const {
    return std::ranges::count(popups, name) > 0;
}

bool Look::Shows(std::string_view part) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

}  // namespace drive
