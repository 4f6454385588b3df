#include "app/stand_ins.h"

#include "platform/app_config.h"
#include "platform/http_router.h"
#include "platform/service.h"
#include "platform/stand_ins/analytics_stand_ins.h"

namespace app {

using namespace platform;

void ProvideStandIns() {
    ProvideAnalyticsStandIns();
}

void RouteLocalBackend([[maybe_unused]] HttpRouter& http) {}

}  // namespace app
