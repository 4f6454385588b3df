#pragma once

#include <memory>

#include "app/host.h"
#include "engine/engine.h"

namespace platform {
class HttpRouter;
}

namespace app {

/// One run of the game on a host, from installing the services to the flush at the exit. One per process.
class Application {
public:
    /// Provides every service and mounts the assets. No scene is loaded yet.
    explicit Application(Host host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits if that has not happened, and destroys the scene.
    ~Application();

    void LoadFirstScene();

    /// Passes on the life cycle's notices, then runs one frame unless the game is paused or over.
    void RunFrame(engine::Engine::Draw draw);
    void DeliverNotices();
    /// Pause, quit, the flush of the preferences, and a moment for the last transfers. What waits for transfers in
    /// all that keeps to that moment together, whatever the backend does.
    void Quit();

    bool IsPaused() const { return engine::Engine::IsPaused(); }
    bool HasQuit() const { return m_hasQuit; }

private:
    void FinishQuitting();

    Host m_host;
    std::shared_ptr<platform::HttpRouter> m_router;
    bool m_hasQuit = false;
};

}  // namespace app
