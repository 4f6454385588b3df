#include "app/stand_ins.h"

#include "ads/stand_in/stand_in_mediation.h"
#include "local_backend/local_backend.h"
#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http_router.h"
#include "platform/service.h"
#include "platform/stand_ins/analytics_stand_ins.h"
#include "platform/stand_ins/phone_stand_ins.h"

namespace app {

using namespace platform;

void ProvideStandIns() {
    ProvideAnalyticsStandIns();
    ProvidePhoneStandIns();
    VNAds::StandIn::ProvideMediationStandIn();
}

void RouteLocalBackend(HttpRouter& http) {
    using local_backend::LocalBackend;
    Files& files = Service<Files>();
    Provide(std::make_shared<LocalBackend>(files, Service<Clock>(), files.PersistentFolder() + "/local_backend"));
    http.Route(std::string(AppConfig::LOCAL_BACKEND_URL),
               [](const HttpRequest& request) { return Service<LocalBackend>().Handle(request); });
}

}  // namespace app
