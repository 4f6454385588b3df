/*
 * Runs the game while a worker warms up the shaders on a lent graphics context, and watches the
 * window frame by frame. The frame runner takes the place of the usual frame, so that the window
 * can be read right after each draw. It counts the frames that overlapped with the worker and
 * those that lost a game already shown, and the test judges the counts once the warm-up has ended.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "engine/render/gl/loan.h"
#include "engine/render/rendering.h"
#include "platform/service.h"
#include "platform/window.h"
#include "play_test.h"

namespace test {
namespace {

/// The window's own pixels, as the player sees them after a drawn frame: every tenth of each row and column.
std::vector<std::uint32_t> WindowPixels() {
    const platform::PixelSize size = platform::Service<platform::Window>().FramebufferSize();
    const std::vector<std::uint8_t> bytes = engine::gl::ReadWindow(0, 0, size.width, size.height);
    std::vector<std::uint32_t> pixels(bytes.size() / 4);
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    std::vector<std::uint32_t> samples;
    // Samples start half a step in, so 1000 rows give 50, 150 and so on to 950. Each side must be
    // at least 10 pixels, as the step is a tenth rounded down.
    for (int y = size.height / 20; y < size.height; y += size.height / 10) {
        for (int x = size.width / 20; x < size.width; x += size.width / 10)
            samples.push_back(pixels[y * size.width + x]);
    }
    return samples;
}

bool IsFlat(const std::vector<std::uint32_t>& pixels) {
    // An empty list counts as flat, since front() is then not reached.
    return std::ranges::all_of(pixels, [&](std::uint32_t pixel) { return pixel == pixels.front(); });
}

class WarmingUpAside : public PlayTest {};

TEST_F(WarmingUpAside, RunsOnItsWorkerWhileTheGameDrawsAndShowsTheLoadingScreenMeanwhile) {
    Boot();
    engine::Rendering::WarmUpAside();
    Driver().LetTheWarmUpRunAside();
    int overlappingFrames = 0;
    int lentFrames = 0;
    int flatLentFrames = 0;
    bool hasShownTheGame = false;
    Driver().SetFrameRunner([&](app::Application& application) {
        // Asked before the frame runs, because the frame itself may take the context back.
        if (engine::gl::IsContextLent() && !engine::gl::HasLentWorkEnded()) ++overlappingFrames;
        application.RunFrame(engine::Engine::Draw::NO);
        engine::Rendering::DrawFrame();
        const bool isLent = engine::gl::IsContextLent();
        const bool isFlat = IsFlat(WindowPixels());
        // Noted before the return below, so that frames drawn without a loan count too.
        hasShownTheGame = hasShownTheGame || !isFlat;
        if (!isLent) return;
        ++lentFrames;
        // Once the game has been shown, the window goes on showing it.
        if (isFlat && hasShownTheGame) ++flatLentFrames;
    });

    ASSERT_TRUE(StepUntil([] { return !engine::Rendering::IsWarmingUp(); }, 30));
    EXPECT_TRUE(hasShownTheGame);
    // The frames went on while the worker compiled.
    EXPECT_GE(overlappingFrames, 2) << lentFrames << " frames drawn while lent";
    EXPECT_EQ(flatLentFrames, 0);
    ASSERT_TRUE(StepUntil([&] { return !See().Shows("Rounding up suspects"); }, 30));
    Driver().SetFrameRunner({});
    EXPECT_FALSE(IsFlat(WindowPixels()));
    EXPECT_FALSE(engine::gl::IsContextLent());
}

}  // namespace
}  // namespace test
