#include "engine/render/gl/driver.h"

#include <stdexcept>

#include "engine/base/frame_costs.h"
#include "engine/render/gl/objects.h"
#include "platform/service.h"
#include "platform/window.h"

namespace engine {
#define PARADE_GL_DEFINE(name, NAME) gl::EntryPoint<PFNGL##NAME##PROC> gl##name;
PARADE_GL_FUNCTIONS(PARADE_GL_DEFINE)
#undef PARADE_GL_DEFINE
}  // namespace engine

namespace engine::gl {
namespace {

/// Loaded on the main thread before any other thread borrows the context, and never again: the window gives the same
/// functions for each of its contexts.
bool s_isLoaded = false;

/// Throws std::runtime_error, and loads none, when the driver lacks one.
void LoadEntryPoints(const platform::Window& window) {
    if (s_isLoaded || !window.HasGraphics()) return;
#define PARADE_GL_CHECK(name, NAME) \
    if (!window.GraphicsFunction("gl" #name)) throw std::runtime_error("the graphics driver has no gl" #name);
    PARADE_GL_FUNCTIONS(PARADE_GL_CHECK)
#undef PARADE_GL_CHECK
#define PARADE_GL_LOAD(name, NAME) Driver::Load(gl##name, window.GraphicsFunction("gl" #name));
    PARADE_GL_FUNCTIONS(PARADE_GL_LOAD)
#undef PARADE_GL_LOAD
    s_isLoaded = true;
}

}  // namespace

void RequireContext() {
    Guard();
    auto& window = platform::Service<platform::Window>();
    if (!window.HasGraphics()) {
        const FrameCosts::Timer timer(FrameCosts::Kind::DEVICE);
        window.RequireGraphics();
        if (!window.HasGraphics()) throw std::runtime_error("the window has no graphics");
    }
    LoadEntryPoints(window);
}

}  // namespace engine::gl
