#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;

/// A running graphic or control, with all that the objects above it impose. Drawing, pressing and looking all work from
/// one list of these, so they cannot disagree.
struct CanvasItem {
    struct Mask {
        const RectTransform* rect = nullptr;
        Mat4 warp{1};
    };

    const RectTransform* rect = nullptr;
    /// One of the two.
    const Graphic* graphic = nullptr;
    Selectable* control = nullptr;

    float opacity = 1;
    bool grey = false;
    bool blocksRaycasts = true;
    /// In world space: the squash of pressed controls.
    Mat4 warp{1};
    std::vector<Mask> masks;

    bool IsMaskedAt(Vec2 screenPoint) const;
    bool CatchesPressAt(Vec2 screenPoint) const;
};

/// What a canvas that sorts by itself draws, back to front, less what has faded out. The list holds until the hierarchy
/// changes.
std::vector<CanvasItem> ListCanvasItems(const Canvas& canvas);
/// The same for all canvases: those in the world, on cameras by depth, then on the screen; each kind by its sorting.
std::vector<CanvasItem> ListCanvasItems();

}  // namespace engine
