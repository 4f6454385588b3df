#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace view {

/// What to show. An object is named by a path whose first name may be at any depth; every match is taken.
struct Arrangement {
    /// A model, a template or a scene.
    std::string subject;
    /// Each "resource@x,y,z" or "resource@x,y,z,heading".
    std::vector<std::string> additions;
    std::vector<std::string> on;
    std::vector<std::string> off;
    std::vector<std::string> only;
    /// Each "object=material".
    std::vector<std::string> paints;
    std::vector<std::string> states;
    float seconds = 0;
};

/// Where to look from. With neither a camera nor `from`, the whole subject is framed.
struct Viewpoint {
    std::string camera;
    std::optional<engine::Vec3> from;
    std::optional<engine::Vec3> at;
    /// Degrees around the subject from its front, and above it.
    engine::Vec2 orbit{0, 8};
    float fieldOfView = 30;
    /// That many pictures side by side, evenly around the subject.
    int turns = 1;
};

/// Builds the objects with the engine's components alone, and lets the time pass. Throws for an unknown name.
void Arrange(const Arrangement& arrangement);
engine::Bitmap Photograph(const Viewpoint& viewpoint);

}  // namespace view
