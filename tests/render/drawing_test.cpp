/*
 * Draws small scenes and checks pixels, draw counts and read-back pictures against colours worked
 * out by hand. Drawing sets the window size and spawns cameras and tiles from JSON; the fixtures
 * built on it add a warm-up on a worker, a lent context, or one that is made anew. PixelAt draws
 * the scene afresh, while WindowPixelAt reads what the window holds, so Rendering::DrawFrame must
 * come before it. Pixel y counts up from the bottom in both, whereas the rows of a Bitmap count
 * down from the top.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/frame_costs.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/gl/loan.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderers.h"
#include "engine/render/rendering.h"
#include "engine/render/svg_budget.h"
#include "engine/scene/prefab.h"
#include "platform/desktop/sdl_window.h"
#include "platform/workers.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Colour RED{1, 0, 0, 1};
constexpr Colour GREEN{0, 1, 0, 1};
constexpr Colour BLUE{0, 0, 1, 1};

MATCHER_P(Shows, colour, "") {
    *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b << " " << arg.a;
    // The distance runs over all four channels together, so a single channel may be off by about 7
    // of 255 levels, enough for rounding in blends.
    return glm::distance(arg.ToVec4(), colour.ToVec4()) < 0.03f;
}

/// The camera sees 20 units of height on 200 pixels, with the origin at pixel (50, 100).
class Drawing : public test::EngineTest {
protected:
    // With the camera 10 units away and a view of 90 degrees, half the height is 10 units, so at z
    // = 0 one unit is 10 pixels.
    Drawing() { m_setup.size = {100, 200}; }

    static SceneObject& Spawn(const std::string& json) {
        return Prefab::FromData(Data::Parse(json, "Test.json"))->Instantiate();
    }

    // The given fields replace the default ones, so a caller that passes its own also gives up the
    // blue background unless it names it again.
    static Camera& SpawnCamera(const std::string& fields = R"("background": "#0000FF")") {
        return *Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90, )" + fields + "}}}")
                    .GetComponent<Camera>();
    }

    // Two units wide, the tile covers 20 pixels at z = 0. Being unlit, it shows its colour
    // unchanged, which lets tests compare exact values.
    static MeshRenderer& SpawnTile(Vec3 position, Colour colour) {
        SceneObject& tile = Spawn(R"({"components": {"MeshRenderer": {
            "model": {"shape": "box", "size": [2, 2, 0.01], "unlit": true}}}})");
        tile.GetTransform().SetPosition(position);
        tile.GetComponent<MeshRenderer>()->SetColour(colour);
        return *tile.GetComponent<MeshRenderer>();
    }
};

TEST_F(Drawing, NothingNeedsTheDeviceUntilItIsDrawn) {
    SpawnCamera();
    SpawnTile({0, 0, 0}, RED);
    RenderTexture pad(8, 8);
    RenderTexture undo(8, 8);
    pad.Clear(RED);
    undo.CopyFrom(pad);
    StepFrames(2);

    EXPECT_THAT(undo.ReadPixels().At(3, 3), Shows(RED));
    // Clearing, copying and reading back a plain colour must all be answered without graphics; the
    // frames stepped above draw nothing either.
    EXPECT_FALSE(platform::Service<platform::Window>().HasGraphics());
}

TEST_F(Drawing, NearThingsHideFarOnesAndTransparentOnesBlendFromFarToNear) {
    SpawnCamera();
    // Spawned with the nearest first, so that the order of creation cannot pass for the order of
    // depth.
    SpawnTile({0, 0, -2}, GREEN.WithAlpha(0.5f));
    SpawnTile({0, 0, -1}, BLACK.WithAlpha(0.5f));
    SpawnTile({0, 0, 0}, RED);
    SpawnTile({0, 0, 1}, WHITE);
    SpawnTile({0, 0, 2}, WHITE.WithAlpha(0.5f));

    // Red hides both white tiles. Black at half over it gives (0.5, 0, 0), then green at half
    // gives (0.25, 0.5, 0). Blending the nearer one first would end at (0.25, 0.25, 0) instead.
    EXPECT_THAT(PixelAt(50, 100), Shows(Colour{0.25f, 0.5f, 0, 1}));
    EXPECT_THAT(PixelAt(5, 5), Shows(BLUE));
}

TEST_F(Drawing, WhatIsOffOrOutOfSightCostsNoDraw) {
    SpawnCamera();
    // The view reaches 5 units to each side at z = 0. This tile spans 4.5 to 6.5 and still shows
    // at the edge; the next spans 6 to 8 and is out, and the third lies behind the camera.
    SpawnTile({5.5f, 0, 0}, RED);
    SpawnTile({7, 0, 0}, RED);
    SpawnTile({0, 0, -20}, RED);
    SpawnTile({0, 0, 0}, RED).Object().SetActive(false);

    EXPECT_THAT(PixelAt(98, 100), Shows(RED));
    EXPECT_EQ(Rendering::LastFrame().draws, 1);
    // One box has six sides of two triangles, so nothing but the tile at the edge was drawn.
    EXPECT_EQ(Rendering::LastFrame().triangles, 12);
}

TEST_F(Drawing, EdgesAreSmoothAndAMirroredObjectKeepsItsFront) {
    SpawnCamera();
    SceneObject& card = Spawn(R"({"position": [0.05, 0, 0], "scale": [-1, 1, 1], "components": {"MeshRenderer": {
        "model": {"shape": "quad", "size": 2, "rotation": [0, 180, 0], "colour": "#FF0000", "unlit": true}}}})");

    EXPECT_THAT(PixelAt(50, 100), Shows(RED));
    // The card spans -0.95 to 1.05 units, which ends at pixel 60.5. Pixel 60 is thus half covered
    // and mixes red and blue evenly.
    EXPECT_THAT(PixelAt(60, 100), Shows(Colour{0.5f, 0, 0.5f, 1}));
    card.GetTransform().SetLocalEuler({0, 180, 0});
    // Turned round, the card shows its back, which is not drawn. A mirrored object must not have
    // its front and back swapped.
    EXPECT_THAT(PixelAt(50, 100), Shows(BLUE));
}

TEST_F(Drawing, ADeeperCameraDrawsItsLayerInFrontOfTheInterface) {
    Spawn(R"({"children": [
        {"name": "Front", "position": [0, 0, -10], "components": {"Camera":
            {"fieldOfView": 90, "depth": 2, "clear": "depth", "layers": ["FrontOfUI"]}}},
        {"name": "Back", "position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90, "layers": ["Default"]}}},
        {"name": "Canvas", "rect": {}, "components": {"Canvas": {"mode": "camera", "camera": "Back"}},
         "children": [{"name": "Sheet", "rect": {"anchor": "fill"}, "components": {"Image": {"colour": "#00FF00"}}}]}]})");
    SceneObject& tile = SpawnTile({0, 0, 0}, RED).Object();
    EXPECT_THAT(PixelAt(50, 100), Shows(GREEN));

    // The front camera draws later and clears depth alone, so the tile appears over the green
    // sheet while the sheet stays visible around it.
    tile.SetLayer(Layer::Named("FrontOfUI"));
    EXPECT_THAT(PixelAt(50, 100), Shows(RED));
    EXPECT_THAT(PixelAt(20, 100), Shows(GREEN));
}

TEST_F(Drawing, OnlyASolidSheetOverTheWholeScreenSavesDrawingTheWorld) {
    SpawnCamera();
    // Compares the draws of a frame with the sheet alone and of one with a tile behind it. More
    // draws in the second mean that the world was drawn.
    const auto drawsWorld = [&](const std::string& sheet) {
        SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [)" + sheet + "]}");
        Rendering::Screenshot();
        const int without = Rendering::LastFrame().draws;
        SceneObject& tile = SpawnTile({0, 0, 0}, RED).Object();
        Rendering::Screenshot();
        // Both objects go before the next sheet is tried, so that one case cannot cover or add to
        // another.
        tile.DestroyNow();
        canvas.DestroyNow();
        return Rendering::LastFrame().draws > without;
    };

    EXPECT_FALSE(drawsWorld(R"({"name": "A", "rect": {"anchor": "fill"}, "components": {"Image": {}}})"));
    // Each of these lets something behind it through in its own way: a gap at the edge, bare
    // corners, a gradient that is partly clear, a part left unfilled, or a faded group.
    for (const std::string leaky : {
             R"("rect": {"anchor": "fill", "inset": [0, 2, 0, 0]}, "components": {"Image": {}})",
             R"("rect": {"anchor": "fill"}, "rotation": [0, 0, 10], "components": {"Image": {}})",
             R"("rect": {"anchor": "fill"}, "components": {"Image": {"radius": 20}})",
             R"("rect": {"anchor": "fill"}, "components": {"Image": {"gradient": "#FFFFFF80"}})",
             R"("rect": {"anchor": "fill"}, "components": {"Image": {"fillAmount": 0.9}})",
             R"("rect": {"anchor": "fill"}, "components": {"Image": {}, "CanvasGroup": {"alpha": 0.9}})",
         }) {
        EXPECT_TRUE(drawsWorld(R"({"name": "A", )" + leaky + "}")) << leaky;
    }
}

/// The window's own pixel, as the player sees it after a drawn frame.
Colour WindowPixelAt(int x, int y) {
    const std::vector<std::uint8_t> pixel = gl::ReadWindow(x, y, 1, 1);
    // Alpha is set to 1 whatever the window holds, so that a full red pixel equals RED exactly.
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

TEST_F(Drawing, TheWindowShowsOneColourUntilTheInterfaceCanBeShownWhole) {
    SpawnCamera();
    Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Sheet", "rect": {"anchor": "fill"}, "components": {"Image": {"colour": "#FF0000"}}}]})");

    constexpr int MOST_FRAMES = 20;
    std::vector<Colour> shown;
    // Stops at the first red frame or after the limit. A frame before that may not differ from the
    // first one, so a half-built interface would fail here.
    while (shown.empty() || (shown.back() != RED && std::ssize(shown) < MOST_FRAMES)) {
        StepFrames();
        Rendering::DrawFrame();
        shown.push_back(WindowPixelAt(50, 100));
        if (shown.back() != RED) ASSERT_EQ(shown.back(), shown.front()) << "frame " << shown.size();
    }
    // Were the first frame red already, the loop would end at once and prove nothing about the
    // wait.
    EXPECT_THAT(shown.front(), testing::Not(Shows(RED)));
    EXPECT_THAT(shown.back(), Shows(RED)) << "after " << shown.size() << " frames";
}

TEST_F(Drawing, AMaterialWhoseShaderFailsIsPassedOverOnceByTheWarmUp) {
    Resources::Add("Shaders/Broken.glsl", "void main() { this is no shader }");
    Resources::Add("Materials/Broken.json", R"({"shader": "Shaders/Broken"})");
    SpawnCamera();
    Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Sheet", "rect": {"anchor": "fill"}, "components": {"Image": {"colour": "#FF0000"}}}]})");

    constexpr int MOST_FRAMES = 100;
    int frames = 0;
    int failures = 0;
    // The first test of frames keeps the window from being read before anything has been drawn to
    // it.
    for (; frames < MOST_FRAMES && (frames == 0 || WindowPixelAt(50, 100) != RED); ++frames) {
        StepFrames();
        try {
            Rendering::DrawFrame();
        } catch (const AssetError&) {
            // The failure comes out of DrawFrame and the loop goes on, as a game would. Exactly
            // one is allowed: a shader tried again in each frame would raise the count, and one
            // that blocked the warm-up would use up the frames.
            ++failures;
        }
    }
    EXPECT_LT(frames, MOST_FRAMES);
    EXPECT_EQ(failures, 1);
}

/// A red sheet over the screen, for a warm-up aside.
class WarmingUpAside : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        SpawnCamera();
        m_sheet = &Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [
            {"name": "Sheet", "rect": {"anchor": "fill"}, "components": {"Image": {"colour": "#FF0000"}}}]})");
        Rendering::WarmUpAside();
        // Counting must be on before the first frame, since FramesUntilWarm judges each frame by
        // these totals.
        FrameCosts::SetCounting(true);
    }

    /// The window's colour in each frame until the warm-up has ended, and whether it was still warming up then. With
    /// `compiles` NO, no frame may have compiled anything.
    enum class Compiles { NO, MAY };
    std::vector<std::pair<Colour, bool>> FramesUntilWarm(Compiles compiles = Compiles::NO) {
        // Paced as a game's frames are, since the warm-up keeps to real time; seconds of it at most.
        constexpr int MOST_FRAMES = 4000;
        std::vector<std::pair<Colour, bool>> shown;
        // Goes on for as long as the last frame was still warming up. A last entry of true
        // therefore means that the limit was reached, which is why callers check
        // shown.back().second.
        while (std::ssize(shown) < MOST_FRAMES && (shown.empty() || shown.back().second)) {
            StepFrames();
            // Drops what stepping the game has cost, so that the totals taken below start with the
            // draw.
            FrameCosts::Take();
            Rendering::DrawFrame();
            shown.emplace_back(WindowPixelAt(50, 100), Rendering::IsWarmingUp());
            const FrameCosts::Totals costs = FrameCosts::Take();
            if (compiles == Compiles::NO) {
                // Compiling or meeting a new state in a frame is what makes it stall, and doing it
                // aside is meant to spare the frames both.
                EXPECT_EQ(costs.Count(FrameCosts::Kind::STATE) + costs.Count(FrameCosts::Kind::COMPILE), 0)
                    << "frame " << shown.size() << " of a warm-up that " << (shown.back().second ? "runs" : "has ended")
                    << ", showing " << (shown.back().first == RED ? "the sheet" : "no sheet");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return shown;
    }

    /// Once warm: the sheet shows, and without it so does the world.
    void ExpectTheGameDrawnRightly() {
        Rendering::DrawFrame();
        EXPECT_THAT(WindowPixelAt(50, 100), Shows(RED));
        // The sheet covers the world, so it has to go before the tile can show. m_sheet points to
        // nothing usable afterwards, so a test calls this last and once.
        m_sheet->DestroyNow();
        SpawnTile({0, 0, 0}, GREEN);
        Rendering::DrawFrame();
        EXPECT_THAT(WindowPixelAt(50, 100), Shows(GREEN));
        EXPECT_THAT(WindowPixelAt(5, 5), Shows(BLUE));
        EXPECT_FALSE(gl::IsContextLent());
    }

    SceneObject* m_sheet = nullptr;
};

TEST_F(WarmingUpAside, TheWindowShowsItsColourThenTheInterfaceWhileItRuns) {
    const std::vector<std::pair<Colour, bool>> shown = FramesUntilWarm();
    ASSERT_FALSE(shown.back().second) << "after " << shown.size() << " frames";
    // At least one frame before the sheet and two with it are needed for the checks below.
    ASSERT_GE(shown.size(), 3u);
    const Colour before = shown.front().first;
    EXPECT_THAT(before, testing::Not(Shows(RED)));
    const auto firstSheet = std::ranges::find_if(shown, [](const auto& frame) { return frame.first == RED; });
    ASSERT_NE(firstSheet, shown.end());
    // The interface shows while the rest is met aside, and stays.
    EXPECT_TRUE(firstSheet->second);
    // The last entry is no longer warming up, so a first sheet that still is has another frame
    // after it.
    EXPECT_TRUE(std::next(firstSheet)->second);
    // Until the sheet comes the colour may not change at all; from then on the sheet may not
    // vanish, not even for one frame.
    for (auto frame = shown.begin(); frame != firstSheet; ++frame) EXPECT_EQ(frame->first, before);
    for (auto frame = firstSheet; frame != shown.end(); ++frame) EXPECT_THAT(frame->first, Shows(RED));
    EXPECT_TRUE(TakeLog("graphics").empty());
    ExpectTheGameDrawnRightly();
}

TEST_F(WarmingUpAside, OneThatWasStoppedGoesOnAsideWithTheNextFrame) {
    StepFrames();
    Rendering::DrawFrame();
    // Called after a single frame, while there is still work left. The context comes back at once,
    // but the warm-up itself is not over, as the window without the sheet shows.
    Rendering::FinishWarmingUpAside();
    EXPECT_FALSE(gl::IsContextLent());
    EXPECT_THAT(WindowPixelAt(50, 100), testing::Not(Shows(RED)));

    // It stopped at once, well before its end.
    const std::vector<std::pair<Colour, bool>> shown = FramesUntilWarm();
    // One frame would mean that the call above had done the remaining work itself instead of
    // stopping.
    EXPECT_GE(shown.size(), 2u);
    EXPECT_FALSE(shown.back().second) << "after " << shown.size() << " frames";
    ExpectTheGameDrawnRightly();
}

TEST_F(WarmingUpAside, DrawingElsewhereMeanwhileWaitsForItAndDrawsRightly) {
    StepFrames();
    Rendering::DrawFrame();
    // Without a loan at this point the drawing below would have nothing to wait for.
    ASSERT_TRUE(gl::IsContextLent());

    RenderTexture pad(4, 4);
    pad.Clear(GREEN);
    RenderTexture copy(4, 4);
    // Clearing and copying can be put off until the device is needed, so Target is asked for here
    // to make the copy really happen while the context is lent.
    copy.Target();
    copy.CopyFrom(pad);
    pad.Target();
    // Copies once more, now that the source has a target of its own as well.
    copy.CopyFrom(pad);
    EXPECT_THAT(copy.ReadPixels().At(2, 2), Shows(GREEN));
    EXPECT_FALSE(gl::IsContextLent());

    FramesUntilWarm(Compiles::MAY);
    EXPECT_THAT(WindowPixelAt(50, 100), Shows(RED));
    // What was made meanwhile belongs to the context that draws the game.
    EXPECT_THAT(copy.ReadPixels().At(2, 2), Shows(GREEN));
}

TEST_F(WarmingUpAside, AQuitStopsItAndNoLaterFrameLendsAgain) {
    StepFrames();
    Rendering::DrawFrame();
    ASSERT_TRUE(gl::IsContextLent());
    // The loan must have ended by the time Quit returns, not at some later frame.
    Engine::Quit();
    EXPECT_FALSE(gl::IsContextLent());

    constexpr int MOST_FRAMES = 200;
    for (int frame = 0; frame < MOST_FRAMES && Rendering::IsWarmingUp(); ++frame) {
        StepFrames();
        Rendering::DrawFrame();
        // The warm-up may go on within the frames after a quit, but a new loan could leave a
        // worker with the context while the game ends.
        ASSERT_FALSE(gl::IsContextLent()) << "frame " << frame;
    }
    ExpectTheGameDrawnRightly();
}

/// Work lent the context that takes a tenth of a second a step, for two seconds.
class ALoan : public Drawing {
protected:
    static constexpr auto STEP = std::chrono::milliseconds(100);
    static constexpr int STEPS = 20;

    void Lend() {
        // The context is made when first needed, so there would be none to lend without this.
        gl::RequireContext();
        ASSERT_TRUE(gl::LendContext([this](const std::atomic<bool>& stop) {
            // The work looks at the stop flag between steps and not within one, so whoever wants
            // the context back waits for the running step to end.
            for (int step = 0; step < STEPS && !stop; ++step) {
                std::this_thread::sleep_for(STEP);
                ++m_steps;
            }
        }));
        // Within its first step.
        std::this_thread::sleep_for(STEP / 2);
    }

    // The worker counts while the test's thread reads, hence the atomic.
    std::atomic<int> m_steps = 0;
};

TEST_F(ALoan, IsTakenBackByADestructorAfterTheStepThatItsWorkIsTaking) {
    // Made before the loan, so that the destructor is the one call here that needs the context
    // back.
    auto name = std::make_optional<gl::Name>(gl::Name::Kind::TEXTURE);
    Lend();
    const auto start = std::chrono::steady_clock::now();
    name.reset();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(gl::IsContextLent());
    // Half of the first step is left, so the wait should be about 50 milliseconds. The limit of
    // 300 allows for a slow machine and is still far below the two seconds of the whole work.
    EXPECT_LT(waited, STEP * 3) << "for " << m_steps << " steps";
    EXPECT_LT(m_steps, 4);
    EXPECT_TRUE(TakeLog("graphics").empty());
}

TEST_F(ALoan, ThatCannotBeHadBackNorMadeAnewEndsNoDestructorAndFailsTheNextStart) {
    platform::SdlWindow::FailGraphicsStep("taking the graphics back");
    // Both ways to get a context have to fail, since a failure of the first alone is mended by
    // making a new one.
    platform::SdlWindow::FailGraphicsStep("making the graphics anew");
    auto name = std::make_optional<gl::Name>(gl::Name::Kind::TEXTURE);
    Lend();
    // An exception leaving a destructor would end the program, so getting past this line is
    // already part of the test.
    name.reset();
    EXPECT_FALSE(gl::IsContextLent());
    EXPECT_THAT(TakeLog("nor could they be made anew"), testing::SizeIs(1));
    // The failure that the destructor could not report reaches the next caller who can handle it.
    EXPECT_THROW(gl::RequireContext(), std::runtime_error);
}

/// A step of lending the context that fails, and the words of the one line that says so.
struct FailedStep {
    std::string step;
    // A part of the log line is enough, as TakeLog looks for lines with these words in them.
    std::string logged;

    // GoogleTest calls this to print the parameter, which would otherwise appear as raw bytes.
    friend void PrintTo(const FailedStep& failed, std::ostream* out) { *out << failed.step; }
};

class AFailedLoan : public WarmingUpAside, public testing::WithParamInterface<FailedStep> {};

TEST_P(AFailedLoan, LeavesTheWarmUpToTheFramesWithOneLineAndTheGameDrawnRightly) {
    // Threads are started by the workers and not by the window, so this step is made to fail in
    // another place than the rest.
    if (GetParam().step == "starting the thread") {
        platform::Workers::RefuseStartsOf("the lent graphics");
    } else {
        platform::SdlWindow::FailGraphicsStep(GetParam().step);
    }
    // Once the loan has failed the frames do the compiling themselves, so here they may.
    const std::vector<std::pair<Colour, bool>> shown = FramesUntilWarm(Compiles::MAY);
    ASSERT_FALSE(shown.back().second) << "after " << shown.size() << " frames";
    EXPECT_THAT(shown.back().first, Shows(RED));
    EXPECT_EQ(TakeLog(GetParam().logged).size(), 1u);
    ExpectTheGameDrawnRightly();
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, AFailedLoan,
    testing::Values(FailedStep{"creating the hidden window", "creating the hidden window"},
                    FailedStep{"creating the stand-in context", "creating the stand-in context"},
                    FailedStep{"starting the thread", "no thread could start for the lent graphics"},
                    FailedStep{"making the lent graphics current", "making the lent graphics current"},
                    FailedStep{"letting the lent graphics go", "letting the lent graphics go"},
                    FailedStep{"taking the graphics back", "made anew"}),
    [](const testing::TestParamInfo<FailedStep>& info) {
        std::string name = info.param.step;
        std::erase(name, ' ');
        std::erase(name, '-');
        return name;
    });

TEST_F(WarmingUpAside, AContextMadeAnewCountsTheStatesThatItsDriverMeetsAgain) {
    platform::SdlWindow::FailGraphicsStep("taking the graphics back");
    int framesAfter = 0;
    for (int frame = 0; frame < 4000 && (frame == 0 || Rendering::IsWarmingUp()); ++frame) {
        StepFrames();
        FrameCosts::Take();
        Rendering::DrawFrame();
        const FrameCosts::Totals costs = FrameCosts::Take();
        // The frame that logs the new context counts as 1 and each later one adds to it. After
        // that the log is no longer asked, as the first condition already holds.
        if (framesAfter > 0 || !TakeLog("made anew").empty()) ++framesAfter;
        // Each shader that is compiled again is drawn with in a state that the new driver has not met.
        if (costs.Count(FrameCosts::Kind::COMPILE) > 0) {
            EXPECT_GT(costs.Count(FrameCosts::Kind::STATE), 0) << "frame " << framesAfter << " after";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // More than 1 means that the warm-up went on for at least one frame with the new context, so
    // the check above had something to look at.
    EXPECT_GT(framesAfter, 1);
}

/// Something drawn before the context is made anew, and the colour that it shows after, at the same pixel.
struct DrawnBefore {
    std::string name;
    std::string prefab;
    // Called on the spawned object before the first picture, for what JSON cannot describe, such
    // as a texture made in code. Most cases leave it empty.
    std::function<void(SceneObject&)> finish = [](SceneObject&) {};
    Colour after = RED;

    friend void PrintTo(const DrawnBefore& drawn, std::ostream* out) { *out << drawn.name; }
};

class AContextMadeAnew : public Drawing, public testing::WithParamInterface<DrawnBefore> {};

TEST_P(AContextMadeAnew, DrawsAgainWhatWasDrawnBefore) {
    Resources::Add("Corner.svg", R"(<svg width="2" height="2"><rect width="1" height="1" fill="#F00"/></svg>)");
    SpawnCamera();
    // The scene is built and drawn with the first context, so that whatever it keeps on the device
    // is lost with that context.
    GetParam().finish(Spawn(GetParam().prefab));
    // Pixel (47, 103) lies 0.3 units left of the origin and 0.3 above it, inside both the red
    // quarter of the SVG and the tile.
    ASSERT_THAT(PixelAt(47, 103), Shows(RED));

    // Refusing to hand the context back after the loan forces a new one to be made.
    platform::SdlWindow::FailGraphicsStep("taking the graphics back");
    Rendering::WarmUpAside();
    for (int frame = 0; frame < 4000 && Rendering::IsWarmingUp(); ++frame) {
        StepFrames();
        Rendering::DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Had no context been made anew, the pictures below would be right without proving anything.
    ASSERT_THAT(TakeLog("made anew"), testing::SizeIs(1));
    EXPECT_THAT(PixelAt(47, 103), Shows(GetParam().after));
    // Asked a second time, since the first draw may put back what was lost and the next has to
    // find it in order.
    EXPECT_THAT(PixelAt(47, 103), Shows(GetParam().after));
    EXPECT_THAT(WindowPixelAt(47, 103), Shows(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, AContextMadeAnew,
    testing::Values(DrawnBefore{"AnSvg", R"({"components": {"SpriteRenderer": {"sprite": "Corner", "size": 10}}})"},
                    DrawnBefore{"ATile", R"({"components": {"MeshRenderer": {"colour": "#FF0000",
                        "model": {"shape": "box", "size": [2, 2, 0.01], "unlit": true}}}})"},
                    DrawnBefore{"AStreamedPicture", R"({"components": {"SpriteRenderer": {"size": 10}}})",
                                [](SceneObject& sprite) {
                                    const auto picture = std::make_shared<Texture>(Bitmap::Filled(2, 2, GREEN));
                                    // The picture starts green and turns red, so restoring it from
                                    // its first pixels would show the wrong colour.
                                    picture->SetPixels(Bitmap::Filled(2, 2, RED));
                                    sprite.GetComponent<SpriteRenderer>()->SetSprite(picture);
                                }},
                    // What was drawn into it is lost with the context, and it reads as clear again.
                    DrawnBefore{"ARenderTexture", R"({"components": {"SpriteRenderer": {"size": 10}}})",
                                [](SceneObject& sprite) {
                                    const auto pad = std::make_shared<RenderTexture>(2, 2);
                                    pad->Clear(RED);
                                    // Gives the pad its place on the device now, so that there is
                                    // something to lose with the context.
                                    pad->Target();
                                    sprite.GetComponent<SpriteRenderer>()->SetSprite(pad);
                                },
                                BLUE}),
    [](const testing::TestParamInfo<DrawnBefore>& info) { return info.param.name; });

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    SpawnCamera();
    const auto shared = std::make_shared<Material>();
    shared->SetColour(RED);
    MeshRenderer& changed = SpawnTile({-2, 0, 0}, WHITE);
    // Both tiles share one material until OwnMaterial gives this one its own. If it returned the
    // shared one, the tile at pixel 70 would turn green too.
    changed.SetMaterial(shared);
    SpawnTile({2, 0, 0}, WHITE).SetMaterial(shared);
    changed.OwnMaterial()->SetColour(GREEN);

    EXPECT_THAT(PixelAt(30, 100), Shows(GREEN));
    EXPECT_THAT(PixelAt(70, 100), Shows(RED));
}

TEST_F(Drawing, AnSvgStaysSharpAndUprightHoweverLargeItIsShown) {
    Resources::Add("Corner.svg", R"(<svg width="2" height="2"><rect width="1" height="1" fill="#F00"/></svg>)");
    SpawnCamera();
    Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Corner", "size": 10}}})");

    // The red quarter is at the top left, and these three points lie 3 pixels from where the
    // quarters meet. Two pixels stretched over 100 would blur there, and an upside-down picture
    // would swap the first and the last.
    EXPECT_THAT(PixelAt(47, 103), Shows(RED));
    EXPECT_THAT(PixelAt(53, 103), Shows(BLUE));
    EXPECT_THAT(PixelAt(47, 97), Shows(BLUE));
}

TEST_F(Drawing, AHurriedSvgShowsAtOnceAndIsSharpWhenTheWorkerIsDone) {
    Resources::Add("Line.svg", R"(<svg width="512" height="512"><rect width="1" height="512" fill="#F00"/></svg>)");
    const auto line = Resources::Require<Texture>("Line");
    RenderTexture copy(512, 512);
    const auto alphaOfLine = [&] {
        // Asks for haste for as long as it lives, so it needs a name: a temporary would be gone
        // before the copy.
        const Texture::Hurry hurry;
        copy.CopyFrom(*line);
        return copy.ReadPixels().At(0, 100).a;
    };

    // One unit of 512 in a picture drawn at a quarter of its size covers a quarter of a pixel,
    // hence an alpha near 0.25. Full sharpness gives 1.
    EXPECT_NEAR(alphaOfLine(), 0.25f, 0.1f);
    StepFrames();
    // The same hurried call now finds the sharp picture ready, after a single round of frames.
    EXPECT_GT(alphaOfLine(), 0.9f);
}

TEST_F(Drawing, ALineFollowsItsPointsAndItsWidthCurve) {
    SpawnCamera();
    Spawn(R"({"components": {"LineRenderer": {"positions": [[0, -8, 0], [0, 8, 0]], "width": 4, "colour": "#FF0000",
                                              "widthCurve": [[0, 1], [1, 0]]}}})");
    // Near the start, at y = -7.5, the line is almost 4 units wide, so a point 1.5 from the middle
    // is inside. At y = 6 it has narrowed to 0.5, so the middle is red and the same distance to
    // the side is not.
    EXPECT_THAT(PixelAt(65, 25), Shows(RED));
    EXPECT_THAT(PixelAt(50, 160), Shows(RED));
    EXPECT_THAT(PixelAt(65, 160), Shows(BLUE));
}

TEST_F(Drawing, ABurstOfParticlesShowsDiesAndLeavesTheSharedGeneratorAlone) {
    SpawnCamera();
    // A copy of the generator's state, compared at the end: one draw from the shared generator
    // would change it and with it the course of a seeded game.
    const Generator before = Random::Shared();
    // With a speed of 0 the five particles stay at the origin, where the pixel below looks for
    // them.
    const Handle<SceneObject> burst = &Spawn(R"({"components": {"ParticleEmitter":
        {"burst": 5, "speed": 0, "size": 2, "colours": ["#FF0000"], "destroyWhenDone": true}}})");
    Step(0.5);
    EXPECT_THAT(PixelAt(50, 100), Shows(RED));
    Step(0.6);
    // After 1.1 seconds the particles are dead and the object has destroyed itself, which empties
    // the handle.
    EXPECT_FALSE(burst);
    EXPECT_EQ(Random::Shared(), before);
}

TEST_F(Drawing, ACameraThatIsOffRendersIntoItsTextureOnDemand) {
    Camera& camera = SpawnCamera();
    camera.SetTarget(std::make_shared<RenderTexture>(40, 20));
    // A camera that is off takes no part in normal frames, so the picture comes from the call to
    // Render alone.
    camera.SetEnabled(false);
    SceneObject& tile = SpawnTile({0, 5, 0}, RED).Object();
    camera.Render();
    // The tile goes and the screen is drawn again, so the photo can show red only if that frame
    // left it alone.
    tile.DestroyNow();
    Rendering::Screenshot();

    const Bitmap photo = camera.Target()->ReadPixels();
    // The target has one pixel to a unit, so a tile around y = 5 covers rows 4 and 5 from the top.
    // Row 15 is the matching place below the middle and shows whether the photo is upright.
    EXPECT_THAT(photo.At(20, 5), Shows(RED));
    EXPECT_THAT(photo.At(20, 15), Shows(BLUE));
}

TEST_F(Drawing, TheBrushAddsTheEraserRemovesAndACopyRestores) {
    RenderTexture pad(100, 100);
    RenderTexture undo(100, 100);
    const auto stamp = [&](Material& material, Vec4 points) {
        material.SetFloat("_radius", 0.05f);
        // The four numbers are two points to dab at, not the ends of a line: the green dabs at
        // (0.1, 0.9) and (0.9, 0.1) leave the red at the centre alone.
        material.SetVectorArray("_uvs", {points});
        pad.Draw(material, Texture::Black().get());
    };
    const auto brush = Resources::Require<Material>("Materials/Sketch/Brush");
    brush->SetColour("_brushColor", RED);
    stamp(*brush, {0.2f, 0.2f, 0.5f, 0.5f});
    brush->SetColour("_brushColor", GREEN);
    stamp(*brush, {0.1f, 0.9f, 0.9f, 0.1f});
    // Kept before the eraser runs, as this is what the pad goes back to.
    undo.CopyFrom(pad);

    const auto eraser = Resources::Require<Material>("Materials/Sketch/Eraser");
    // Points at pad without owning it, since a local must not be deleted through a shared pointer.
    eraser->SetTexture("_DrawnImageCopy", Asset<Texture>(Asset<void>(), &pad));
    stamp(*eraser, {0.2f, 0.2f, 0.8f, 0.8f});
    const Bitmap erased = pad.ReadPixels();
    // Points count up from the bottom and rows down from the top, so the dab at (0.2, 0.2) is at
    // column 20, row 80.
    EXPECT_EQ(erased.At(20, 80).a, 0);
    EXPECT_THAT(erased.At(50, 50), Shows(RED));
    EXPECT_THAT(erased.At(10, 10), Shows(GREEN));
    // Seven hundredths from the centre is beyond the radius of 0.05, so the red dab must not reach
    // here.
    EXPECT_EQ(erased.At(57, 50).a, 0);

    pad.CopyFrom(undo);
    EXPECT_THAT(pad.ReadPixels().At(20, 80), Shows(RED));
}

TEST_F(Drawing, PicturesDecodeFromBytesAndCanBeReplaced) {
    const std::string path = DataFolder() + "/red.png";
    ASSERT_TRUE(Bitmap::Filled(3, 2, RED).SavePng(path));
    Resources::Mount(DataFolder());
    const std::string png = Resources::ReadFile("red")->bytes;
    // Nothing at all, the start of another format and a file cut in half must each give null and
    // not a broken texture.
    for (const std::string& damaged : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2)}) {
        EXPECT_EQ(Texture::Decode(damaged), nullptr);
    }

    const Asset<Texture> texture = Texture::Decode(png);
    ASSERT_EQ(texture->Size(), Vec2(3, 2));
    SpawnCamera();
    SpawnTile({0, 0, 0}, WHITE).SetTexture(texture);
    EXPECT_THAT(PixelAt(50, 100), Shows(RED));
    // The new pixels have another size than the 3 by 2 before, and the tile shows them without
    // being given the texture again.
    texture->SetPixels(Bitmap::Filled(5, 5, GREEN));
    EXPECT_THAT(PixelAt(50, 100), Shows(GREEN));
}

TEST_F(Drawing, AnSvgDecodesToItsStatedSizeAndIsDrawnAsShown) {
    const Asset<Texture> texture =
        Texture::Decode(R"(<svg width="300" height="200"><rect width="300" height="200" fill="#0F0"/></svg>)");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), Vec2(300, 200));

    SpawnCamera();
    SpawnTile({0, 0, 0}, WHITE).SetTexture(texture);
    // Green shows that the decoded SVG can be drawn like any picture and is not merely measured.
    EXPECT_THAT(PixelAt(50, 100), Shows(GREEN));
}

// The tile is 20 pixels wide, so a picture of 64 is drawn from a smaller level, made from the picture. Sides that are
// odd or not a power of two halve too.
TEST_F(Drawing, APictureShownFarSmallerKeepsItsColours) {
    const auto stripes = [](int width, int height) {
        Bitmap picture = Bitmap::Filled(width, height, RED);
        // Turns every second pixel green, counted through the whole picture. An even width gives
        // upright stripes; with 97 the count shifts by one in each row, which gives a chequered
        // pattern.
        for (std::size_t pixel = 0; pixel < picture.pixels.size() / 4; pixel += 2) {
            picture.pixels[pixel * 4] = 0;
            picture.pixels[pixel * 4 + 1] = 255;
        }
        return picture;
    };
    // Half red and half green average to this. Taking single pixels from the large picture would
    // show pure red or pure green instead.
    const Colour half{0.5f, 0.5f, 0, 1};
    const struct {
        Bitmap picture;
        Colour shown;
    } cases[] = {{Bitmap::Filled(64, 64, GREEN), GREEN}, {stripes(64, 64), half}, {stripes(97, 75), half}};

    SpawnCamera();
    MeshRenderer& tile = SpawnTile({0, 0, 0}, WHITE);
    for (const auto& [picture, shown] : cases) {
        tile.SetTexture(std::make_shared<Texture>(picture));
        EXPECT_THAT(PixelAt(50, 100), Shows(shown));
    }
}

TEST_F(Drawing, APictureDecodesOnlyAtASizeThatItsHeaderStatesAndThatFits) {
    Resources::Mount(RENDER_TEST_ASSETS);
    const std::string jpeg = Resources::ReadFile("Textures/Red")->bytes;
    EXPECT_THAT(Bitmap::Decode(jpeg).value().At(4, 4), Shows(RED));
    // Finds the JPEG frame header. Its marker, length and precision take five bytes, and the
    // height and width follow in two bytes each, so the four bytes replaced are the stated size.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    const auto withFrameSize = [&](std::string_view size) { return std::string(jpeg).replace(frame + 5, 4, size); };
    // Closes the svg element too, so the cases below add just an opening tag.
    const std::string_view square = R"(<rect width="10" height="10" fill="#F00"/></svg>)";
    const struct {
        const char* what;
        std::string bytes;
        // No value means that decoding must refuse the picture.
        std::optional<glm::ivec2> size;
    } pictures[] = {
        {"a JPEG of 5000 by 5000", withFrameSize("\x13\x88\x13\x88"), std::nullopt},
        {"a JPEG of 3000 by 3000", withFrameSize("\x0B\xB8\x0B\xB8"), std::nullopt},
        {"an SVG of 20 by 10", fmt::format(R"(<svg width="20" height="10">{})", square), glm::ivec2(20, 10)},
        {"an SVG of 60000 by 60000", fmt::format(R"(<svg width="60000" height="60000">{})", square), std::nullopt},
        {"an SVG of 3000 by 3000", fmt::format(R"(<svg width="3000" height="3000">{})", square), std::nullopt},
        {"an SVG sized by its view box alone", fmt::format(R"(<svg viewBox="0 0 3000 3000">{})", square), std::nullopt},
        // Drawn within the size first stated, whatever the rest of the file says.
        {"an SVG that states its size twice",
         fmt::format(R"(<svg width="20" height="10" width="3000" height="3000">{})", square), glm::ivec2(10, 10)},
    };
    for (const auto& [what, bytes, size] : pictures) {
        SCOPED_TRACE(what);
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        EXPECT_EQ(bitmap.has_value(), size.has_value());
        // Sizes are compared where both exist; a picture wrongly refused or accepted has already
        // failed the line above.
        if (bitmap && size) EXPECT_EQ(glm::ivec2(bitmap->width, bitmap->height), *size);
    }
    // The picture states a small size, but the size asked for is too large, so the limit holds for
    // that as well.
    EXPECT_FALSE(Bitmap::Rasterise(fmt::format(R"(<svg width="20" height="10">{})", square), 3000, 3000));
}

/// A picture whose `count` elements are each `element`, inside a gradient of `stops` stops if there are any.
std::string Svg(int stops, int count, std::string_view element) {
    std::string svg = R"(<svg width="64" height="64"><linearGradient id="g">)";
    for (int stop = 0; stop < stops; ++stop) svg += R"(<stop offset="0.5" stop-color="#F00"/>)";
    // This raw string needs a delimiter of its own, because the text holds a bracket followed by a
    // quote, which would end a plain one.
    svg += R"svg(</linearGradient><g fill="url(#g)">)svg";
    for (int at = 0; at < count; ++at) svg += element;
    return svg + "</g></svg>";
}

// Drawing such a picture takes long even small, so no frame draws it.
TEST_F(Drawing, AHurriedPictureThatIsSlowToDrawShowsNothingUntilTheWorkerIsDone) {
    // The number of elements is taken from the budget itself, so the picture stays a slow one if
    // the budget changes.
    const Asset<Texture> slow = Texture::Decode(Svg(2, SvgBudget::QUICK_NUMBERS, R"(<rect width="64" height="64"/>)"));
    ASSERT_NE(slow, nullptr);
    RenderTexture copy(64, 64);
    const auto alphaAt = [&](int x, int y) {
        const Texture::Hurry hurry;
        copy.CopyFrom(*slow);
        return copy.ReadPixels().At(x, y).a;
    };
    // Fully clear, not coarse: unlike the line above, this picture gets no quick version, and the
    // hurried call returns without drawing it.
    EXPECT_EQ(alphaAt(32, 32), 0);
    StepFrames();
    EXPECT_GT(alphaAt(32, 32), 0.9f);
}

TEST_F(Drawing, ScreenPointsAgreeWithWhatIsDrawn) {
    Camera& camera = SpawnCamera(R"("viewport": [0.2, 0.1, 0.8, 0.7], "orthographicSize": 8)");
    // A turn about each axis and an off-centre viewport make sure that no part of the conversion
    // can be left out and still agree.
    camera.GetTransform().SetLocalEuler({10, 15, 20});
    const Vec3 place(3, 1, 2);
    // At 0.8 units the tile is small, so a point that is off by much misses it.
    SpawnTile(place, RED).GetTransform().SetLocalScale(Vec3(0.4f));

    for (const bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const Vec3 screen = camera.WorldToScreen(place);
        EXPECT_THAT(PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y)), Shows(RED));
        const Ray ray = camera.ScreenPointToRay(Vec2(screen));
        // Going back along the ray, by the distance from its origin, must reach the place again.
        // The ray's own origin is used because in an orthographic view it is not the camera's
        // position.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 0.01f);
    }
}

TEST_F(Drawing, ANarrowViewHoldsItsWidthAndAWideOneItsHeight) {
    Camera& camera = SpawnCamera(R"("holdWidthBelow": 0.5)");
    // At a distance of 10 the view is 20 high. An aspect of 0.75 gives a width of 15 and 0.5 gives
    // 10; at 0.25 the width stays 10, so the height grows to 10 / 0.25 = 40.
    for (const auto& [aspect, extent] : {std::pair(0.25f, Vec2(10, 40)), {0.5f, {10, 20}}, {0.75f, {15, 20}}}) {
        camera.SetAspect(aspect);
        EXPECT_LT(glm::distance(camera.ExtentAt(10), extent), 0.01f) << aspect;
    }
}

}  // namespace
