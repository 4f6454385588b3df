// Built alone, once for each way past the guard of engine/render/gl/device.h that a file of the engine might take; see
// CMakeLists.txt beside it. Only the call through the guard builds.
#if defined(PROBE_DRIVER_HEADER)
#include <GLES3/gl3.h>
#elif defined(PROBE_QUOTED_SDL_HEADER)
#include "SDL_opengl.h"
#elif defined(PROBE_SDL_ES_HEADER)
#include <SDL2/SDL_opengles2.h>
#elif defined(PROBE_DESKTOP_HEADER)
#include <GL/gl.h>
#endif

#include "engine/render/gl/device.h"

#if defined(PROBE_OWN_DECLARATION)
extern "C" void glCullFace(GLenum mode);
#endif

namespace engine {

void Probe() {
#if defined(PROBE_THROUGH_THE_GUARD)
    glEnable(GL_CULL_FACE);
#elif defined(PROBE_OWN_DECLARATION)
    ::glCullFace(GL_BACK);
#else
    glCullFace(GL_BACK);
#endif
}

}  // namespace engine

int main() {
    engine::Probe();
}
