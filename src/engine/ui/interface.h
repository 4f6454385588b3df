#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class SceneObject;
class Selectable;
class Text;

/// The interface layer as a whole: where the pointer's presses go, and what a player can see and press.
class Interface {
public:
    struct ReachableControl {
        Selectable* control = nullptr;
        std::string action;
        /// The visible texts on it, joined by spaces.
        std::string text;
        /// A screen point at which a press reaches it.
        Vec2 point;
    };

    /// The object of the control that the last press selected; null when that press met none that accepts presses.
    static SceneObject* SelectedObject();
    /// The object of the front-most graphic or control that catches a press at that screen point, or null.
    static SceneObject* ObjectAt(Vec2 screenPoint);
    /// Whether anything of the interface would catch a press where the pointer is.
    static bool IsPointerOverControl();

    /// Back to front. Empty, faded-out, masked-off and off-screen texts are left out; covered ones are not.
    static std::vector<const Text*> VisibleTexts();
    /// Back to front.
    static std::vector<ReachableControl> ReachableControls();

    /// The frame loop's steps. A press selects the control, presses the collider, then calls the handlers.
    static void RoutePointer();
    static void LayOut();
};

}  // namespace engine
