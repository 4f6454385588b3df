#pragma once

namespace platform {
class HttpRouter;
}

namespace app {

/// Installs what plays each vendor SDK and phone service. The device services and the assets are there already.
void ProvideStandIns();

/// Puts the local backend behind AppConfig::LOCAL_BACKEND_URL. Not called when the options name another backend.
void RouteLocalBackend(platform::HttpRouter& http);

}  // namespace app
