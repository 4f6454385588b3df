#pragma once

#include "engine/base/math.h"

namespace engine {

class Camera;

/// What is being drawn just now, and from where.
struct View {
    /// Null while painting over the finished screen.
    const Camera* camera = nullptr;
    /// Without a camera, world units are the screen's pixels.
    Mat4 worldToClip{1};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    /// The pixels of the target that are drawn to, which is also the GL viewport.
    Rect viewport;

    /// How many pixels one world unit covers at that point.
    float PixelsPerUnit(const Vec3& point) const;
};

}  // namespace engine
