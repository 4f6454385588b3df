/*
 * Runs one banner ad from start to removal. Init must come before OnStart, because it finds the
 * CrossPromotion component and stores the callbacks in which playback ends. Both outcomes go
 * through Finish, which destroys the object and passes the outcome on.
 */
#include "ads/cross_promotion/ui/cross_promotion_banner.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "engine/scene/describe.h"

namespace VNCrossPromotion::UI {

using namespace engine;
using namespace VNAnalytics::Analytics;

PARADE_COMPONENT(CrossPromotionBanner);

void CrossPromotionBanner::Describe(TypeBuilder<CrossPromotionBanner>& type) {
    type.Action("PressedButton", &CrossPromotionBanner::PressedButton);
}

void CrossPromotionBanner::Init(CrossPromotionLocation* location, Action callback, Action failCallback) {
    m_playedCallback = std::move(callback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion = Object().GetComponent<CrossPromotion>();
    if (m_crossPromotion) m_crossPromotion->Initialize(location, {});
}

void CrossPromotionBanner::OnStart() {
    if (!m_crossPromotion) return;
    m_crossPromotion->PlayAd(Bind(&CrossPromotionBanner::PlayedCallback), Bind(&CrossPromotionBanner::FailCallback),
                             false);
}

void CrossPromotionBanner::Finish(Action report) {
    // Both members are emptied first, so a second outcome finds nothing left to report. The action
    // to run survives this because report is a copy of the member.
    m_playedCallback = nullptr;
    m_failCallback = nullptr;
    Object().Destroy();
    if (report) report();
}

void CrossPromotionBanner::PressedButton() {
    if (!m_crossPromotion) return;
    m_crossPromotion->PressedAdd();
    VNCore::Arbor::Analytics()->SendEvent(Events::BANNER_ADD_CLICK, Params::NAME,
                                          m_crossPromotion->GetCurrentAdAnalyticName());
}

}  // namespace VNCrossPromotion::UI
