#pragma once

#include <memory>

namespace platform {
class Files;
class HttpRouter;
}  // namespace platform

namespace app {

/// Installs what plays each vendor SDK and phone service. The device services and the assets are there already.
void ProvideStandIns();

/// Puts the local backend behind AppConfig::LOCAL_BACKEND_URL, keeping its players on `files`. Not called when the
/// options name another backend.
void RouteLocalBackend(platform::HttpRouter& http, std::shared_ptr<platform::Files> files);

}  // namespace app
