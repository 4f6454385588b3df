#include "app/application.h"

#include <chrono>

#include "app/stand_ins.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "platform/app_config.h"
#include "platform/completions.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/picture_process.h"
#include "platform/files.h"
#include "platform/http_router.h"
#include "platform/life_cycle.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "platform/window.h"
#include "platform/workers.h"

namespace app {

using namespace engine;
using namespace platform;

namespace {

constexpr double LAST_TRANSFERS_SECONDS = 1.5;

}  // namespace

Application::Application(Host host) : m_host(std::move(host)), m_router(std::make_shared<HttpRouter>(m_host.network)) {
    Provide<Http>(m_router);
    Provide(m_host.clock);
    Provide(m_host.config);
    Provide(m_host.credentials);
    Provide(m_host.files);
    Provide(m_host.reachability);
    Provide(m_host.urlOpener);
    Provide(m_host.window);
    Provide(std::make_shared<Device>(m_host.device));
    Provide(std::make_shared<LifeCycle>());
    Provide(std::make_shared<PlugIns>(Machine::ProgramFolder()));
    Provide<PictureDecoder>(std::make_shared<PictureProcess>(Machine::ProgramFolder() + "/parade-decode"));
    // Each generation names the player it is of, so that another player's never stands in for this one's.
    Provide(std::make_shared<Preferences>(*m_host.files, m_host.files->PersistentFolder() + "/preferences.json",
                                          Preferences::Contents::ANY, "authPlayerId"));
    Resources::Mount(m_host.assetsFolder);

    ProvideStandIns();
    if (m_host.warmUpAside) Rendering::WarmUpAside();
    if (m_host.localBackend) RouteLocalBackend(*m_router, m_host.backendFiles ? m_host.backendFiles : m_host.files);
}

Application::~Application() {
    Contain("quitting", [this] { Quit(); });
    Completions::Clear();
    Engine::Shutdown();
    Workers::WaitUntilIdle();
    Audio::Close();
    // Its thread must end before its libraries do. The other services stay for whatever ends with the process.
    Provide<Http>(nullptr);
}

void Application::LoadFirstScene() {
    Scenes::Load(m_host.config->Text("firstScene"));
}

void Application::RunFrame(Engine::Draw draw) {
    DeliverNotices();
    if (!IsPaused()) Engine::RunFrame(draw);
    // Only once the game shows and its draw states are compiled: loading the web and video modules holds the dynamic
    // loader, which opening the graphics and compiling for them need too.
    if (m_host.preparePlugIns && Service<Window>().HasGraphics() && Rendering::LastFrame().draws > 0 &&
        !Rendering::IsWarmingUp()) {
        m_host.preparePlugIns = false;
        Service<PlugIns>().PrepareWeb();
        Service<PlugIns>().PrepareVideo();
    }
}

void Application::DeliverNotices() {
    for (const LifeCycle::Notice notice : Service<LifeCycle>().TakeNotices()) {
        if (notice == LifeCycle::Notice::QUIT) {
            FinishQuitting();
        } else {
            Audio::SetPaused(notice == LifeCycle::Notice::PAUSE);
            Engine::SetPaused(notice == LifeCycle::Notice::PAUSE);
        }
    }
}

void Application::Quit() {
    Service<LifeCycle>().RequestQuit();
    DeliverNotices();
}

void Application::FinishQuitting() {
    m_hasQuit = true;
    // A module may wait for its uploads when it hears of the quit; that wait and the last one share the bound.
    const std::chrono::duration<double> bound(LAST_TRANSFERS_SECONDS);
    m_router->EndWaitsBy(std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(bound));
    Engine::Quit();
    Service<Preferences>().Flush();
    // No picture is shown any more, and a hostile one would hold the exit until its deadline.
    if (auto* decoder = FindService<PictureDecoder>()) decoder->Stop();
    Workers::WaitUntilIdle();
    m_router->WaitUntilIdle(LAST_TRANSFERS_SECONDS);
}

}  // namespace app
