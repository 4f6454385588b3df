#include "engine/render/rendering.h"

#include "engine/render/gl/device.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/loan.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/warm_up.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "platform/service.h"
#include "platform/window.h"

namespace engine {
namespace {

constexpr Colour PILLAR_COLOUR{0.08f, 0.11f, 0.18f, 1};
constexpr Colour NOTHING{0, 0, 0, 0};

/// Anti-aliasing costs a software renderer dearly for every blended pixel, so only the world is drawn with it, aside
/// in `scene`. The interface smooths its own edges and goes straight to the destination.
struct Workspace {
    gl::Target scene;
    /// The world of a camera that draws in front of others, before it is laid over them.
    gl::Target layer;
};

gl::Target s_screen;
Workspace s_forScreen;
Workspace s_forTextures;
gl::Statistics s_lastFrame;
WarmUp s_warmUp(s_forScreen.scene, s_forScreen.layer);
std::int64_t s_lastWarmUpFrame = -1;
bool s_warmsUpAside = false;
/// Whether a frame has been drawn since the interface's states were met, which the stand-in can show.
bool s_hasShownWithTheInterface = false;

/// A camera's world or, when there is a painting, that over the camera or the screen.
struct Pass {
    View view;
    Painting* painting = nullptr;
};

/// What lies on a camera or, for a view without one, on the screen.
void AddPaintings(std::vector<Pass>& passes, const View& view) {
    const Painting::Stage stage = view.camera ? Painting::Stage::CAMERA : Painting::Stage::SCREEN;
    std::vector<std::pair<int, Painting*>> paintings;
    for (Painting* painting : Roster<Painting>::Members()) {
        const Painting::Placement placement = painting->Place();
        if (placement.stage == stage && (!view.camera || placement.camera == view.camera)) {
            paintings.emplace_back(placement.order, painting);
        }
    }
    std::stable_sort(paintings.begin(), paintings.end(), [](auto a, auto b) { return a.first < b.first; });
    for (const auto& [order, painting] : paintings) passes.push_back({view, painting});
}

void AddCamera(std::vector<Pass>& passes, const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    const View view{&camera, camera.WorldToClip(), transform.Position(), transform.Rotation(), camera.PixelRect()};
    passes.push_back({view});
    AddPaintings(passes, view);
}

/// Drops the passes that a later one would paint over, and says whether there were any.
bool DropHidden(std::vector<Pass>& passes, const Rect& screen) {
    for (std::ptrdiff_t index = std::ssize(passes) - 1; index > 0; --index) {
        const Pass& pass = passes[index];
        if (pass.painting && pass.view.viewport == screen && pass.painting->HidesEverything()) {
            passes.erase(passes.begin(), passes.begin() + index);
            return true;
        }
    }
    return false;
}

void Collect(DrawList& list, LayerMask layers) {
    for (Renderer* renderer : Roster<Renderer>::Members()) {
        if (layers.Contains(renderer->Object().GetLayer())) renderer->Submit(list);
    }
    for (Painting* painting : Roster<Painting>::Members()) {
        const Painting::Placement placement = painting->Place();
        if (placement.stage == Painting::Stage::WORLD && layers.Contains(placement.layer))
            list.Add(*painting, placement);
    }
}

void DrawWorld(const View& view, const gl::Target& destination, Workspace& workspace) {
    DrawList list(view);
    Collect(list, view.camera->Layers());
    const bool clears = view.camera->ClearMode() == Camera::Clear::COLOUR;
    const Rect covered = list.Covered();
    if (covered.width == 0 || covered.height == 0) {
        if (clears) destination.Clear(view.camera->Background(), view.viewport);
        return;
    }

    const Rect whole = destination.Area();
    const glm::ivec2 size(whole.Size());
    workspace.scene.Resize(size.x, size.y, gl::Target::Kind::SCENE);
    workspace.scene.Clear(clears ? view.camera->Background() : NOTHING);
    gl::SetViewport(view.viewport);
    list.Draw();
    if (clears) {
        workspace.scene.CopyTo(destination, view.viewport);
        return;
    }

    workspace.layer.Resize(size.x, size.y);
    workspace.scene.CopyTo(workspace.layer, covered);
    destination.Bind();
    gl::ResetState(gl::Blend::OVER);
    gl::SetScissor(covered);
    workspace.layer.GetTexture().Bind(0);
    gl::Stretch();
}

void Draw(const std::vector<Pass>& passes, const gl::Target& destination, Workspace& workspace) {
    for (const auto& [view, painting] : passes) {
        if (!painting) {
            DrawWorld(view, destination, workspace);
            continue;
        }
        destination.Bind();
        gl::SetViewport(view.viewport);
        gl::ResetState(gl::Blend::OVER);
        painting->Paint(view);
    }
}

/// A step can take two thirds of a frame's budget, so a frame whose update took much of it leaves the step to the
/// next, though never two frames in a row.
void StepWarmUp() {
    constexpr double MOST_WORK_BEFORE_A_STEP = 0.01;
    static bool s_hasWaited = false;
    s_lastWarmUpFrame = Time::FrameCount();
    s_hasWaited = !s_hasWaited && Time::WorkThisFrame() > MOST_WORK_BEFORE_A_STEP;
    if (!s_hasWaited) s_warmUp.Step();
}

/// While the warm-up is left to a thread of its own, the window shows only what the stand-in context can show,
/// since the context that draws the game is lent to that thread: first its colour, while the interface's states are
/// met, then the frame drawn with them, while the rest are. Says whether it is.
bool IsWarmingUpAside() {
    if (!gl::IsContextLent()) {
        if (s_warmUp.IsDone()) return false;
        // The frame between the two parts draws the screen as it is, for the stand-in to show.
        const bool isInterfaceWarm = s_warmUp.IsInterfaceWarm();
        if (isInterfaceWarm && !s_hasShownWithTheInterface) return false;
        s_warmUp.Prepare();
        const auto work = [isInterfaceWarm](const std::atomic<bool>& stop) {
            s_warmUp.TakeEveryStep(stop, !isInterfaceWarm);
        };
        if (!gl::LendContext(work, isInterfaceWarm ? &s_screen : nullptr)) {
            s_warmsUpAside = false;
            return false;
        }
    }
    s_lastWarmUpFrame = Time::FrameCount();
    if (!gl::HasLentWorkEnded()) return true;
    // When the other thread could not use the context, the steps are left to the frames.
    if (!gl::TakeContextBack()) s_warmsUpAside = false;
    return false;
}

void ClearWindow() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(PILLAR_COLOUR.r, PILLAR_COLOUR.g, PILLAR_COLOUR.b, PILLAR_COLOUR.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Says whether something hid the world.
bool DrawScreen() {
    gl::RequireContext();
    gl::TakeStatistics();

    std::vector<Camera*> cameras = Roster<Camera>::Members();
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->Depth() < b->Depth(); });
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return camera->Target() != nullptr; }))
        s_forTextures = {};
    std::vector<Pass> passes;
    for (const Camera* camera : cameras) {
        // Textures are drawn at once, so that the screen shows this frame's.
        camera->Target() ? Rendering::DrawToTexture(*camera) : AddCamera(passes, *camera);
    }

    s_screen.Resize(Display::Width(), Display::Height());
    const Rect area = s_screen.Area();
    AddPaintings(passes, {.worldToClip = glm::ortho(0.0f, area.width, 0.0f, area.height), .viewport = area});
    const bool isWorldHidden = DropHidden(passes, area);

    s_screen.Clear(BLACK);
    Draw(passes, s_screen, s_forScreen);
    s_lastFrame = gl::TakeStatistics();
    return isWorldHidden;
}

}  // namespace

void Rendering::DrawFrame() {
    const auto& window = platform::Service<platform::Window>();
    if (s_warmsUpAside && IsWarmingUpAside()) {
        gl::ShowStandIn(PILLAR_COLOUR, window.Viewport());
        return;
    }
    const Texture::Hurry hurry;
    gl::RequireContext();
    // The first showing of the interface would meet all of its states in one frame; until they and the materials',
    // the slowest, have been met one frame at a time, the window shows only the colour beside the game. Aside, the
    // materials' are met after the interface has been shown once.
    const bool isAside = s_warmsUpAside && !s_warmUp.IsDone();
    if (!s_warmUp.IsReadyToShow() && !(isAside && s_warmUp.IsInterfaceWarm())) {
        StepWarmUp();
        ClearWindow();
        return;
    }
    if (isAside) {
        DrawScreen();
        s_hasShownWithTheInterface = true;
        s_lastWarmUpFrame = Time::FrameCount();
    } else if (DrawScreen() && !s_warmUp.IsDone()) {
        StepWarmUp();
    }

    const platform::PixelRect to = window.Viewport();
    if (window.Size() != window.FramebufferSize()) ClearWindow();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s_screen.Id());
    glBlitFramebuffer(0, 0, to.width, to.height, to.x, to.y, to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Rendering::Screenshot() {
    DrawScreen();
    return s_screen.ReadPixels();
}

void Rendering::DrawToTexture(const Camera& camera) {
    if (!camera.Target()) return;
    gl::TakeContextBack();
    std::vector<Pass> passes;
    AddCamera(passes, camera);
    Draw(passes, camera.Target()->Target(), s_forTextures);
}

void Rendering::WaitUntilDrawn() {
    gl::FinishDrawing();
}

Rendering::Statistics Rendering::LastFrame() {
    return {s_lastFrame.draws, s_lastFrame.triangles};
}

bool Rendering::IsWarmingUp() {
    // What the warm-up has done is its thread's own while the context is lent.
    return (gl::IsContextLent() || !s_warmUp.IsDone()) && s_lastWarmUpFrame >= Time::FrameCount() - 1;
}

void Rendering::WarmUpAside() {
    s_warmsUpAside = true;
}

void Rendering::FinishWarmingUpAside() {
    gl::TakeContextBack();
}

void Rendering::EndWarmingUpAside() {
    FinishWarmingUpAside();
    s_warmsUpAside = false;
}

}  // namespace engine
