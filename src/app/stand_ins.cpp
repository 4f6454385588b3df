#include "app/stand_ins.h"

#include "platform/app_config.h"
#include "platform/http_router.h"
#include "platform/service.h"

namespace app {

using namespace platform;

void ProvideStandIns() {}

void RouteLocalBackend([[maybe_unused]] HttpRouter& http) {}

}  // namespace app
