#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

/// The first request that the X server refused, in words; empty while there is none.
std::string s_refusedRequest;

// Left to Xlib, an error of the display, such as one that follows a graphics driver that could not be loaded, ends the
// process at once, with no word of the game's own. Noted instead, it makes the step that caused it fail.
int NoteDisplayError(Display* display, XErrorEvent* error) {
    if (s_refusedRequest.empty()) {
        std::array<char, 256> text{};
        XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
        s_refusedRequest = text.data();
    }
    return 0;
}

[[noreturn]] void Fail(const std::string& what) {
    const std::string why =
        s_refusedRequest.empty() ? SDL_GetError() : "the display refused it (" + s_refusedRequest + ")";
    throw std::runtime_error(what + ": " + why);
}

std::mutex s_failedStepsMutex;
std::set<std::string, std::less<>> s_failedSteps;

bool IsFailedOnPurpose(std::string_view step) {
    const std::lock_guard lock(s_failedStepsMutex);
    return s_failedSteps.contains(step);
}

/// Takes the step, unless a test fails it; false, with the step and why in `failure`, when it does not succeed.
template <class Step>
bool Take(std::string_view step, Step take, std::string& failure) {
    if (IsFailedOnPurpose(step)) {
        failure = std::string(step) + ": refused for a test";
        return false;
    }
    if (take()) return true;
    failure = std::string(step) + ": " + SDL_GetError();
    return false;
}

}  // namespace

void SdlWindow::FailGraphicsStep(std::string_view step) {
    const std::lock_guard lock(s_failedStepsMutex);
    s_failedSteps.emplace(step);
}

void SdlWindow::StartVideo(const std::string& drivers) {
    // A software renderer compiles each new state of a draw while the frame waits for it. Without optimising, it
    // compiles in about a third of the time and draws our short shaders nearly as fast. A setting of the player's
    // own stays; a graphics card does not read it.
    setenv("GALLIVM_PERF", "nopt", 0);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") XSetErrorHandler(NoteDisplayError);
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
    if (!m_window || !s_refusedRequest.empty()) Fail("cannot open a window for OpenGL ES 3");
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context || !s_refusedRequest.empty()) Fail("cannot start OpenGL ES 3");
}

void* SdlWindow::GraphicsFunction(const char* name) const {
    return m_context ? SDL_GL_GetProcAddress(name) : nullptr;
}

bool SdlWindow::LendGraphics(std::string& failure) {
    if (!m_context || m_standIn) return false;
    const int swapInterval = SDL_GL_GetSwapInterval();
    const bool isMade = Take(
        "creating the hidden window",
        [&] { return (m_aside = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) != nullptr; },
        failure);
    // Made current here, in place of the one lent.
    if (!isMade || !Take(
                       "creating the stand-in context",
                       [&] { return (m_standIn = SDL_GL_CreateContext(m_window)) != nullptr; }, failure)) {
        return false;
    }
    SDL_GL_SetSwapInterval(swapInterval);
    return true;
}

bool SdlWindow::UseLentGraphics(bool use, std::string& failure) {
    if (!m_aside) return false;
    const bool isDone =
        use ? Take(
                  "making the lent graphics current", [&] { return SDL_GL_MakeCurrent(m_aside, m_context) == 0; },
                  failure)
            : Take("letting the lent graphics go", [&] { return SDL_GL_MakeCurrent(m_aside, nullptr) == 0; }, failure);
    // What SDL keeps for a thread that it did not start, such as its error, is only freed so; the thread ends next.
    if (!use || !isDone) SDL_TLSCleanup();
    return isDone;
}

bool SdlWindow::TakeBackGraphics(std::string& failure) {
    if (!m_standIn && !m_aside) return true;
    const bool isBack =
        Take("taking the graphics back", [&] { return SDL_GL_MakeCurrent(m_window, m_context) == 0; }, failure);
    // Without the game's, this leaves no context current, until RecreateGraphics makes one.
    if (m_standIn) SDL_GL_DeleteContext(std::exchange(m_standIn, nullptr));
    if (m_aside) SDL_DestroyWindow(std::exchange(m_aside, nullptr));
    return isBack;
}

void SdlWindow::RecreateGraphics() {
    std::string failure;
    TakeBackGraphics(failure);
    SDL_GL_MakeCurrent(m_window, nullptr);
    // Another thread may still hold it; the driver then frees it when that thread lets it go.
    if (m_context) SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
    failure.clear();
    if (!Take(
            "making the graphics anew", [&] { return (m_context = SDL_GL_CreateContext(m_window)) != nullptr; },
            failure)) {
        throw std::runtime_error("cannot start OpenGL ES 3 again: " + failure);
    }
}

}  // namespace platform
