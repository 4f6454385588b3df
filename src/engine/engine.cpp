#include "engine/engine.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/contain.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "platform/completions.h"

namespace engine {
namespace {

bool s_paused = false;
bool s_quitting = false;

}  // namespace

void Engine::RunFrame(Draw draw) {
    Time::BeginFrame();
    platform::Completions::Run();

    Input::BeginFrame();
    Interface::RoutePointer();
    World::RunStarts();
    while (Time::NextFixedStep()) {
        World::RunFixedUpdates();
        Physics::Step(Time::FIXED_DELTA);
    }
    World::RunUpdates();
    Scheduler::ResumeTimed();
    Animator::StepAll();
    Timeline::StepAll();
    World::RunLateUpdates();
    Audio::Update();
    Interface::LayOut();
    if (draw == Draw::YES) Contain("drawing", Rendering::DrawFrame);

    Scheduler::ResumeEndOfFrame();
    World::RunDestruction();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(s_paused, paused) == paused) return;
    Time::SkipGap();
    World::NotifyPause(paused);
}

bool Engine::IsPaused() {
    return s_paused;
}

void Engine::Quit() {
    // A game that quits has no use for what is left of it, and what hears of the quit may use the device.
    Rendering::EndWarmingUpAside();
    if (!std::exchange(s_quitting, true)) World::NotifyQuit();
}

bool Engine::IsQuitting() {
    return s_quitting;
}

void Engine::Shutdown() {
    s_quitting = true;
    // The device's objects go with the world, and may not while another thread holds it.
    Rendering::EndWarmingUpAside();
    World::DestroyAll();
    Resources::ReleaseUnused();
}

}  // namespace engine
