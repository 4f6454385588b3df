#include "ads/xpromo/display/display_driver_manager.h"

#include <algorithm>
#include <utility>

#include "ads/xpromo/stages/html_state.h"
#include "ads/xpromo/stages/image_state.h"
#include "ads/xpromo/stages/video_state.h"
#include "ads/xpromo/xpromo_ad.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/service.h"

namespace VNXPromo::UI {

using platform::PlugIns;
using VNServer::Requests::XPromoCampaign;
using VNServer::Requests::XPromoCreative;
using Extensions = VNServer::Requests::XPromoCreativeExtensions;

namespace {

/// What the stages of one ad share of one stage's longest hold on the player, in milliseconds: that of its timers,
/// and the grace before the game's own close covers a page that hid its controls.
struct Hold {
    std::int32_t timers = Extensions::LONGEST_TIMER;
    std::int32_t grace = 10'000;
};

/// A stage's timer within what is left of the ad's; -1, no timer, stays.
int Within(std::int32_t timer, std::int32_t left) {
    return timer < 0 ? timer : std::min(timer, left);
}

/// The stages one after another keep the player no longer than one stage may: each holds him until its first timer
/// ends, and the next has only what is left. Only the first page without a duration is given the grace.
DisplayDriverManager::State CreateStage(const XPromoCreative::Stage& stage, const XPromoCampaign& slot, Hold& left) {
    const int skip = Within(Extensions::GetTimerValue(stage, Extensions::TimerType::SKIP), left.timers);
    const int close = Within(Extensions::GetTimerValue(stage, Extensions::TimerType::CLOSE), left.timers);
    const int duration = Within(Extensions::GetTimerValue(stage, Extensions::TimerType::DURATION), left.timers);
    int held = 0;
    for (const int timer : {skip, close, duration}) {
        if (timer > 0) held = held == 0 ? timer : std::min(held, timer);
    }
    left.timers -= held;
    // Only whole seconds count: a page with less of a duration has the game's own close instead.
    const bool pageWithWayOut = Extensions::GetAssetType(stage) == Extensions::AssetType::HTML5 && duration / 1000 <= 0;
    const StageSetup setup{
        .url = stage.url,
        .skipButtonTimer = skip,
        .closeButtonTimer = close,
        .duration = duration,
        .wayOutGrace = pageWithWayOut ? std::exchange(left.grace, 0) : left.grace,
        .clickUrl = slot.clickUrl,
        .campaignID = slot.campaignID,
        .creativeID = slot.creativeID,
    };
    switch (Extensions::GetAssetType(stage)) {
        case Extensions::AssetType::HTML5:
            return DisplayDriverManager::CreateHTML(setup);
        case Extensions::AssetType::JPG:
        case Extensions::AssetType::PNG:
            return DisplayDriverManager::CreateImage(setup);
        case Extensions::AssetType::MP4:
            return DisplayDriverManager::CreateVideo(setup);
        case Extensions::AssetType::GIF:
            break;
    }
    return nullptr;
}

}  // namespace

void DisplayDriverManager::InitializeCrossPromo(const Ad& ad, const std::function<void(const Ad&)>& xPromoFailed) {
    m_serverOvbject = ad;
    m_stateList.clear();
    Hold left;
    for (const XPromoCreative::Stage& stage : ad->Creative().stages) {
        State state = ad->Campaign() ? CreateStage(stage, *ad->Campaign(), left) : nullptr;
        if (!state) {
            m_stateList.clear();
            if (xPromoFailed) xPromoFailed(ad);
            return;
        }
        m_stateList.push_back(std::move(state));
    }
}

void DisplayDriverManager::DisplayCrossPromo(const std::string& adUniqueId, DisplayCallbacks callbacks) {
    m_stateMachine = std::make_unique<XPromoStateMachineManager>(m_serverOvbject->Creative().objectID, adUniqueId,
                                                                 std::exchange(m_stateList, {}), std::move(callbacks));
}

DisplayDriverManager::State DisplayDriverManager::CreateHTML(const StageSetup& setup) {
    return platform::Service<PlugIns>().HasWeb() ? std::make_shared<XPromoHTMLState>(setup, true) : nullptr;
}

DisplayDriverManager::State DisplayDriverManager::CreateImage(const StageSetup& setup) {
    return std::make_shared<XPromoImageState>(setup, false);
}

DisplayDriverManager::State DisplayDriverManager::CreateVideo(const StageSetup& setup) {
    return platform::Service<PlugIns>().HasVideo() ? std::make_shared<XPromoVideoState>(setup, false) : nullptr;
}

}  // namespace VNXPromo::UI
