/*
 * Asks the window service again on each call, so a resize shows at once.
 */
#include "engine/render/display.h"

#include "platform/service.h"
#include "platform/window.h"

namespace engine {

Vec2 Display::Size() {
    const platform::PixelSize size = platform::Service<platform::Window>().Size();
    // At least 1, so that Aspect can't divide by zero when the window has no height.
    return Vec2(std::max(size.width, 1), std::max(size.height, 1));
}

Rect Display::SafeArea() {
    const platform::PixelRect area = platform::Service<platform::Window>().SafeArea();
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
            static_cast<float>(area.height)};
}

}  // namespace engine
