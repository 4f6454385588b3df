#include "game.h"

#include "app/options.h"
#include "engine/render/rendering.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/service.h"

namespace bench {
namespace {

constexpr int FRAMES_PER_LOOK = 12;
constexpr int FRAMES_PER_GLIMPSE = 45;
constexpr std::string_view UPGRADE = "UpgradeButton.OnPressed";
constexpr double UPGRADE_SECONDS = 3;

/// The same player everywhere, in a country that asks for no consent.
app::Host HostFor(const std::string& folder) {
    app::Host host = app::Host::Desktop({.dataFolder = folder});
    host.device.language = "en";
    host.device.region = "US";
    return host;
}

}  // namespace

Game::Game(const std::string& folder, PlugIns plugIns) : m_drive(HostFor(folder), app::Options().size) {
    m_framesPerLook = FRAMES_PER_LOOK;
    // As in the game's own window, frames go on while the draw states are compiled aside.
    m_drive.LetTheWarmUpRunAside();
    if (plugIns == PlugIns::WITHOUT) platform::Provide(std::make_shared<platform::PlugIns>(folder));
    m_drive.LoadFirstScene();
}

void Game::FinishCase() {
    SolveCase();
    TakeReward();
    ReturnToStart();
    ++m_casesSolved;

    m_drive.Step(0.5);
    if (!See().FindControl(UPGRADE)) return;
    Press(UPGRADE);
    m_drive.Step(UPGRADE_SECONDS);
    ReturnToStart();
}

void Game::PlayCase() {
    StartCase();
    FinishCase();
}

void Game::DrawGlimpses() {
    m_drive.SetFrameRunner([frame = 0](app::Application& application) mutable {
        application.RunFrame(engine::Engine::Draw::NO);
        if (++frame % FRAMES_PER_GLIMPSE == 0) DrawAndFinish();
    });
}

void DrawAndFinish() {
    engine::Rendering::DrawFrame();
    engine::Rendering::WaitUntilDrawn();
}

}  // namespace bench
