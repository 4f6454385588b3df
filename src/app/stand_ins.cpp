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

void RouteLocalBackend(HttpRouter& http, std::shared_ptr<Files> files) {
    using local_backend::LocalBackend;
    // The backend keeps its disk for as long as anything holds it, a worker answering for the router included.
    struct WithDisk {
        explicit WithDisk(std::shared_ptr<Files> disk)
            : files(std::move(disk)), backend(*files, Service<Clock>(), files->PersistentFolder() + "/local_backend") {}

        // Has to stay above `backend`, which is built on *files: members are made in this order
        // and destroyed in reverse.
        std::shared_ptr<Files> files;
        LocalBackend backend;
    };
    const auto holder = std::make_shared<WithDisk>(std::move(files));
    // Points at the backend but shares the holder's count, so the service and the route's handler
    // each keep the disk alive too.
    std::shared_ptr<LocalBackend> backend(holder, &holder->backend);
    Provide(backend);
    http.Route(std::string(AppConfig::LOCAL_BACKEND_URL),
               [backend](const HttpRequest& request) { return backend->Handle(request); });
}

}  // namespace app
