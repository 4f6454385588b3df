#pragma once

#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace engine {

/// Something that draws itself with GL code of its own, such as a canvas or a text in the world. It is drawn for as
/// long as it is a member of Roster<Painting>.
class Painting {
public:
    enum class Stage {
        /// Among the transparent things of every camera that sees its layer, hidden by whatever is nearer.
        WORLD,
        /// Over what one camera drew, and under the cameras of greater depth.
        CAMERA,
        /// Over all cameras.
        SCREEN,
    };

    struct Placement {
        Stage stage = Stage::SCREEN;
        /// Within a stage, greater orders are drawn later.
        int order = 0;
        /// For CAMERA.
        const Camera* camera = nullptr;
        /// For WORLD. Among equal orders, the farther position is drawn first.
        Layer layer;
        Vec3 position{0};
    };

    virtual Placement Place() const = 0;
    /// Outside the world: whether it paints its whole viewport solidly, so that nothing under it need be drawn.
    virtual bool HidesEverything() const = 0;

    /// Called with the target and viewport set, premultiplied blending on, and culling, scissor and depth writes off;
    /// the depth test is on for WORLD alone. There is no stencil. Any of that state may be left changed, except the
    /// target and the viewport. It must switch no component on or off.
    virtual void Paint(const View& view) = 0;

protected:
    ~Painting() = default;
};

}  // namespace engine
