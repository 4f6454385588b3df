#include "platform/desktop/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

void SdlWindow::StartVideo(const std::string& drivers) {
    // A software renderer compiles each new state of a draw while the frame waits for it. Without optimising, it
    // compiles in about a third of the time and draws our short shaders nearly as fast. A setting of the player's
    // own stays; a graphics card does not read it.
    setenv("GALLIVM_PERF", "nopt", 0);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

void SdlWindow::Open(PixelSize size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A multisampled picture can only be resolved into a framebuffer of its own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window = SDL_CreateWindow("Parade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_OPENGL | flags);
    if (!m_window) Fail("cannot open a window");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("cannot start OpenGL ES 3");
}

bool SdlWindow::LendGraphics() {
    if (!m_context || m_standIn) return false;
    const int swapInterval = SDL_GL_GetSwapInterval();
    m_aside = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Made current here, in place of the one lent.
    if (m_aside) m_standIn = SDL_GL_CreateContext(m_window);
    if (!m_standIn) {
        if (m_aside) SDL_DestroyWindow(std::exchange(m_aside, nullptr));
        SDL_GL_MakeCurrent(m_window, m_context);
        return false;
    }
    SDL_GL_SetSwapInterval(swapInterval);
    return true;
}

bool SdlWindow::UseLentGraphics(bool use) {
    if (!m_aside) return false;
    if (use) return SDL_GL_MakeCurrent(m_aside, m_context) == 0;
    const bool isLetGo = SDL_GL_MakeCurrent(m_aside, nullptr) == 0;
    // What SDL keeps for a thread that it did not start is only freed so.
    SDL_TLSCleanup();
    return isLetGo;
}

void SdlWindow::TakeBackGraphics() {
    if (!m_standIn) return;
    SDL_GL_MakeCurrent(m_window, m_context);
    SDL_GL_DeleteContext(std::exchange(m_standIn, nullptr));
    SDL_DestroyWindow(std::exchange(m_aside, nullptr));
}

}  // namespace platform
