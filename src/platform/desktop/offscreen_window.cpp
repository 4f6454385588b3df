#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/desktop/sdl_window.h"

namespace platform {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

}  // namespace

PixelRect OffscreenWindow::SafeArea() const {
    const PixelSize size = Size();
    return {0, m_bottomInset, size.width, size.height - m_bottomInset - m_topInset};
}

void OffscreenWindow::SetSafeInsets(int top, int bottom) {
    m_topInset = top;
    m_bottomInset = bottom;
}

void OffscreenWindow::RequireGraphics() {
    if (HasGraphics()) return;
    StartVideo("offscreen");
    Open(m_size, SDL_WINDOW_HIDDEN);
}

std::vector<std::uint8_t> OffscreenWindow::ReadPixels(PixelRect area) {
    RequireGraphics();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(area.width) * area.height * BYTES_PER_PIXEL);
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(Viewport().x + area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return pixels;
}

std::array<std::uint8_t, 4> OffscreenWindow::ReadPixel(int x, int y) {
    const std::vector<std::uint8_t> pixel = ReadPixels({x, y, 1, 1});
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void OffscreenWindow::SavePng(const std::string& path) {
    const PixelSize size = Size();
    const std::vector<std::uint8_t> pixels = ReadPixels({0, 0, size.width, size.height});

    // Top row first, and without the alpha channel, which no screen shows.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!picture) throw std::runtime_error(SDL_GetError());
    const std::uint8_t* from = pixels.data();
    for (std::ptrdiff_t row = size.height - 1; row >= 0; --row) {
        std::uint8_t* to = static_cast<std::uint8_t*>(picture->pixels) + row * picture->pitch;
        for (int column = 0; column < size.width; ++column, from += BYTES_PER_PIXEL) to = std::copy_n(from, 3, to);
    }
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace platform
