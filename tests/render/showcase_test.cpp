/*
 * Loads the Showcase scene and compares pixels of the screen and of a render texture, then taps
 * and follows the main camera's depth over time.
 */
#include "drive/drive.h"
#include "engine/assets/resources.h"
#include "engine/camera/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Showcase = test::EngineTest;

TEST_F(Showcase, ThePopUpShowsTheLivePortraitAndItsButtonBlendsTheCamera) {
    Resources::Mount(RENDER_TEST_ASSETS);
    Scenes::Load("Showcase");
    StepFrames();

    const Colour shown = PixelAt(135, 130);
    const auto portrait = Resources::Require<RenderTexture>("Textures/Portrait");
    const Bitmap before = portrait->ReadPixels();
    EXPECT_LT(glm::distance(shown.ToVec4(), before.At(128, 168).ToVec4()), 0.1f);
    Step(0.4);
    // Steps draw nothing, so this screenshot, whose pixel is ignored, gives the portrait a chance
    // to be redrawn before it is read again.
    PixelAt(0, 0);
    EXPECT_NE(portrait->ReadPixels().pixels, before.pixels);

    const Transform& eye = Camera::Main()->GetTransform();
    Tap({360, 115});
    Step(0.5);
    EXPECT_NEAR(eye.Position().z, 33, 1);
    Step(0.6);
    EXPECT_NEAR(eye.Position().z, 24, 0.01);
}

}  // namespace
