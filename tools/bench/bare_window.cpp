// The yardstick for the game's start: it opens a window, clears it and leaves, and links nothing else. Like the game,
// it links no graphics driver, and has the window load the driver's functions.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "parade-bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const auto clear = reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"));
    const auto finish = reinterpret_cast<PFNGLFINISHPROC>(SDL_GL_GetProcAddress("glFinish"));
    if (!clear || !finish) {
        std::fprintf(stderr, "parade-bare-window: the driver has no glClear or glFinish\n");
        return EXIT_FAILURE;
    }
    clear(GL_COLOR_BUFFER_BIT);
    finish();
    std::_Exit(EXIT_SUCCESS);
}
