/*
 * Sends one analytics event for a finished session, with its times, whether an ad is showing, and
 * the names of the front pop-up and screen. ReportSession takes those names from FindFrontItems,
 * which reads the scene as it is during the call, so it has to run while the session's last view
 * still stands.
 */
#include "core/stats/session_report.h"

#include <optional>
#include <tuple>

#include "ads/ads_access.h"
#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "core/core_access.h"
#include "core/ui/pop_up_base.h"
#include "engine/ui/canvas.h"

namespace VNCore::Stats {

using namespace engine;
namespace Analytics = VNAnalytics::Analytics;
namespace Params = Analytics::Params;

namespace {

// In milliseconds. A length of exactly 1000 is not reported, 1001 is; a negative length, from a
// clock set back, is dropped as well.
constexpr std::int64_t LONGEST_UNREPORTED_SESSION = 1000;

struct VisibleAnalyticItem {
    int layerValue = 0;
    int sortOrder = 0;
    std::string itemName;
};

struct FrontItems {
    std::optional<VisibleAnalyticItem> popUp;
    std::optional<VisibleAnalyticItem> screen;
};

FrontItems FindFrontItems() {
    FrontItems front;
    const Canvas* coreCanvas = Arbor::Core()->GetCanvas();
    if (!coreCanvas) return front;

    // Among equals the later child is drawn in front.
    for (const auto& child : coreCanvas->GetTransform().Children()) {
        const SceneObject& object = child->Object();
        if (!object.IsActiveInHierarchy()) continue;

        // Every child lies under the core canvas, so the search upwards finds a canvas there at
        // the latest.
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        VisibleAnalyticItem item{canvas->SortingLayerValue(), canvas->SortingOrder(), object.Name()};
        // Pop-ups and screens compete separately, so a pop-up does not hide the name of the screen
        // behind it.
        auto& best = object.GetComponent<UI::PopUpBase>() ? front.popUp : front.screen;
        // The layer decides before the order: layer 1 with order 0 beats layer 0 with order 50.
        if (!best || std::tie(item.layerValue, item.sortOrder) >= std::tie(best->layerValue, best->sortOrder)) {
            best = std::move(item);
        }
    }
    return front;
}

}  // namespace

void ReportSession(std::int64_t startTime, std::int64_t endTime) {
    const std::int64_t length = endTime - startTime;
    if (length <= LONGEST_UNREPORTED_SESSION || !Arbor::Analytics()) return;

    std::vector<Analytics::AnalyticsHandler::Param> parameters{{Params::START_TIME, startTime},
                                                               {Params::END_TIME, endTime},
                                                               {Params::SESSION_LENGTH, length},
                                                               {Params::AD_SHOWING, Arbor::AdsAccess::IsAdShowing()}};
    const FrontItems front = FindFrontItems();
    if (front.popUp) parameters.push_back({Params::POP_UP_NAME, front.popUp->itemName});
    if (front.screen) parameters.push_back({Params::SCREEN_NAME, front.screen->itemName});
    Arbor::Analytics()->SendEvent(Analytics::Events::SESSION_LENGTH, parameters);
}

}  // namespace VNCore::Stats
