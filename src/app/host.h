#pragma once

#include <memory>
#include <string>

#include "platform/device.h"

namespace platform {
class AppConfig;
class Clock;
class Credentials;
class Files;
class FolderLock;
class Http;
class Reachability;
class UrlOpener;
class Window;
}  // namespace platform

namespace app {

struct Options;

/// What the application runs on: the services in which the game, the drive tool and the tests differ.
struct Host {
    /// This machine as the options ask, with the data folder locked; all but the window.
    static Host Desktop(const Options& options);
    /// Configs/App.json of that assets folder.
    static std::shared_ptr<platform::AppConfig> LoadConfig(const std::string& assetsFolder);

    std::string assetsFolder;
    std::shared_ptr<platform::AppConfig> config;
    /// Whether the local backend answers AppConfig::LOCAL_BACKEND_URL.
    bool localBackend = true;
    /// Whether the web and video modules are loaded ahead, once the game shows and has compiled its draw states, so
    /// that the first ad with a page or a video does not wait for them.
    bool preparePlugIns = false;
    /// Whether the draw states are compiled ahead on a thread of their own, while the window shows only its colour,
    /// rather than one in each of the first frames, which holds those frames up on a device that compiles slowly.
    bool warmUpAside = false;
    platform::Device device;
    std::shared_ptr<platform::Files> files;
    /// The local backend's own disk, as a server has one of its own; the game's when there is none.
    std::shared_ptr<platform::Files> backendFiles;
    std::shared_ptr<platform::FolderLock> folderLock;
    std::shared_ptr<platform::Credentials> credentials;
    std::shared_ptr<platform::Clock> clock;
    std::shared_ptr<platform::Http> network;
    std::shared_ptr<platform::Reachability> reachability;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    std::shared_ptr<platform::Window> window;
};

}  // namespace app
