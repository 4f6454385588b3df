/*
 * Connects an ambient ad slot to the CrossPromotion component on the same object. The Init with
 * arguments only stores what to show; the Init without them decides whether to play and starts
 * playback. Enabling the slot first passes it to the cross-promotion service and then leads to a
 * playback attempt, made by OnStart the first time and by OnEnable after that.
 */
#include "ads/cross_promotion/ui/cross_promotion_ambient.h"

#include "ads/cross_promotion/cross_promotion_access.h"
#include "analytics/events/event_names.h"
#include "engine/scene/describe.h"
#include "platform/reachability.h"
#include "platform/service.h"

namespace VNCrossPromotion::UI {

PARADE_COMPONENT(CrossPromotionAmbient);

void CrossPromotionAmbient::Describe(engine::TypeBuilder<CrossPromotionAmbient>& type) {
    type.Action("PressedButton", &CrossPromotionAmbient::PressedButton);
}

void CrossPromotionAmbient::OnEnable() {
    VNCore::Arbor::CrossPromotion()->TryShowCrossPromotionAmbient(*this);
    // On the first enabling m_started is still false, so the attempt is left to OnStart and is not
    // made twice.
    if (m_started) Init();
}

void CrossPromotionAmbient::OnStart() {
    Init();
    m_started = true;
}

void CrossPromotionAmbient::Init(CrossPromotionLocation* location, std::string analyticsLocation,
                                 std::vector<CrossPromotion::VisualDependency> dependencies) {
    m_crossPromoLocation = location;
    m_analyticsLocation = std::move(analyticsLocation);
    m_visualDependencies = std::move(dependencies);
}

void CrossPromotionAmbient::Init() {
    CrossPromotion& view = View();
    // Hiding comes first, so a slot that CanPlay refuses does not go on showing an earlier ad.
    view.Hide();
    if (!CanPlay()) return;
    // The view is set up only while it has no location. The exchange hands the dependencies over
    // and leaves an empty list here.
    if (!view.Location()) view.Initialize(m_crossPromoLocation.Get(), std::exchange(m_visualDependencies, {}));
    view.PlayAd({}, {}, true);
}

bool CrossPromotionAmbient::CanPlay() {
    // The null check on the location must stay ahead of the three rule calls, which dereference
    // it.
    return platform::Service<platform::Reachability>().IsReachable() && m_crossPromoLocation &&
           m_crossPromoLocation->CanShow() && m_crossPromoLocation->CanShow_BootsBetween() &&
           m_crossPromoLocation->CanShow_TimeBefore();
}

CrossPromotion& CrossPromotionAmbient::View() {
    if (!m_crossPromotion) m_crossPromotion = Object().GetComponent<CrossPromotion>();
    return *m_crossPromotion;
}

void CrossPromotionAmbient::PressedButton() {
    View().PressedAdd();
    View().SendAdEvent(VNAnalytics::Analytics::Events::AMBIENT_VIDEO_CLICK, m_analyticsLocation);
}

}  // namespace VNCrossPromotion::UI
