/*
 * Checks what reaches the screen by reading single pixels, and that particles come to an end. The
 * canvas has a black ground and images are white unless a case colours them, so the red channel
 * alone tells lit from dark. Positions are taken from the middle of the canvas at 270, 480, with y
 * pointing up.
 */
#include "engine/assets/resources.h"
#include "engine/ui/ui_particles.h"
#include "interface/interface_test.h"

using namespace engine;

namespace {

using Painted = test::InterfaceTest;

TEST_F(Painted, ImagesCoverWhatTheirFieldsSay) {
    // Red in its left tenth alone.
    Resources::Add("Test/Bar.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
        <rect width="10" height="50" fill="#F00"/></svg>)");
    struct Case {
        std::string components;
        /// From the middle of a square of 200.
        Vec2 lit;
        Vec2 dark;
        float red = 1;
    };
    // The points lie just either side of an edge. A fill of 0.25 covers x from -100 to -50, so -55
    // is lit and -45 dark. A radial fill runs clockwise from the top: 0.125 is 45 degrees, which
    // takes in (40, 60) at about 34 but not (60, 40) at about 56. The bar stretched to 200 is red
    // up to -80, while with slices its border keeps its own size and the red ends at -90.
    const Case cases[] = {
        {R"("Image": {"radius": 40})", {-98, 50}, {-95, 95}},
        {R"("Image": {"hollow": true, "border": 10})", {95, 0}, {85, 0}},
        {R"("Image": {"edge": 20, "edgeTint": "#808080"})", {0, -90}, {0, -102}, 0.5f},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0.5})", {0, 0}, {102, 0}, 0.5f},
        {R"("Image": {"fillAmount": 0.25})", {-55, 0}, {-45, 0}},
        {R"("Image": {"fill": "vertical", "fillReversed": true, "fillAmount": 0.25})", {0, 55}, {0, 45}},
        {R"("Image": {"fill": "radial", "fillAmount": 0.125})", {40, 60}, {60, 40}},
        {R"("Image": {"fill": "radial", "fillAmount": 0.875})", {-60, 40}, {-40, 60}},
        {R"("Image": {"shadow": 20, "shadowOffset": [50, 0], "shadowColour": "white"}, "RectMask": {})",
         {95, 0},
         {120, 0}},
        {R"("Image": {"sprite": "Test/Bar"})", {-85, 90}, {-75, 0}},
        {R"("Image": {"sprite": "Test/Bar", "keepAspect": true})", {-85, 40}, {-85, 60}},
        {R"("Image": {"sprite": "Test/Bar", "slice": [20, 0, 20, 0]})", {-95, 0}, {-85, 0}},
        {R"("Text": {"text": "L", "fontSize": 160, "align": "left"})", {-80, 30}, {-40, 30}},
    };
    for (const auto& [components, lit, dark, red] : cases) {
        Show(R"([{"name": "It", "rect": {"size": [200, 200]}, "components": {)" + components + "}}]");
        const auto redAt = [&](Vec2 at) {
            return PixelAt(270 + static_cast<int>(at.x), 480 + static_cast<int>(at.y)).r;
        };
        EXPECT_NEAR(redAt(lit), red, 0.03) << components;
        EXPECT_NEAR(redAt(dark), 0, 0.03) << components;
        // The canvas goes at once, so that it cannot show behind the next case.
        m_canvas->DestroyNow();
    }
}

TEST_F(Painted, PressedButtonSquashesAndSpringsBack) {
    Show(R"([{"name": "It", "rect": {"size": [200, 200]}, "components": {"Image": {}, "Button": {}}}])");
    PointerDown({270, 480});
    Step(0.3);
    // The button reaches up to 580, so this pixel lies 8 inside its edge. It goes dark while the
    // press shrinks the button and is lit again after the release.
    EXPECT_EQ(PixelAt(270, 572).r, 0);
    PointerUp();
    Step(0.5);
    EXPECT_EQ(PixelAt(270, 572).r, 1);
}

TEST_F(Painted, ParticlesEndAndLeaveTheSharedChanceAlone) {
    // A copy of the generator's state, compared at the end. A single draw from it by the particles
    // would make the two differ.
    const Generator before = Random::Shared();
    Show(R"([{"name": "It", "rect": {}, "components": {"UIParticles": {"burst": 5, "rate": 20, "duration": 0.51}}}])");
    Step(0.8);
    // The burst gives 5 and the rate 20 * 0.51 = 10.2, so 10 more. Emission is over by now, but no
    // particle has ended yet.
    EXPECT_EQ(Get<UIParticles>("It").ParticleCount(), 15);
    Step(1);
    EXPECT_EQ(Get<UIParticles>("It").ParticleCount(), 0);
    EXPECT_EQ(Random::Shared(), before);
}

}  // namespace
