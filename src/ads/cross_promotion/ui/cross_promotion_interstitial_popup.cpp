/*
 * Shows one cross-promotion ad in a pop-up and reports its display, click and close. OnCreate must
 * run before Init, which uses the component found there, and Init before OnStart, which closes the
 * pop-up if it has no location or the location refuses to show. The active state of the timer
 * object doubles as the flag that the countdown is running.
 */
#include "ads/cross_promotion/ui/cross_promotion_interstitial_popup.h"

#include <cmath>

#include "ads/ad_events.h"
#include "analytics/events/event_names.h"
#include "core/audio/audio_access.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace VNCrossPromotion::UI {

using namespace engine;
using VNAds::Ads::AdEvents;
namespace Events = VNAnalytics::Analytics::Events;

PARADE_COMPONENT(CrossPromotionInterstitialPopup);

void CrossPromotionInterstitialPopup::Describe(TypeBuilder<CrossPromotionInterstitialPopup>& type) {
    using Self = CrossPromotionInterstitialPopup;
    type.Base<PopUpBase>();
    type.Field("closeButtonTimerText", &Self::m_closeButtonTimerText);
    type.Field("closeButtonIconObject", &Self::m_closeButtonIconObject);
    type.Field("closeButtonTimerObject", &Self::m_closeButtonTimerObject);
    type.Action("PressedAdd", &Self::PressedAdd).Action("PressedX", &Self::PressedX);
}

void CrossPromotionInterstitialPopup::OnCreate() {
    m_crossPromotion = Object().GetComponent<CrossPromotion>();
}

CrossPromotionInterstitialPopup& CrossPromotionInterstitialPopup::Init(CrossPromotionLocation& location,
                                                                       std::string analitycsLocation) {
    m_analyticsLocation = std::move(analitycsLocation);
    m_crossPromotion->Initialize(&location, {});
    ConfigureCloseButton(location);
    m_locationName = location.Name();
    return *this;
}

void CrossPromotionInterstitialPopup::OnStart() {
    const CrossPromotionLocation* location = m_crossPromotion->Location();
    if (!location || !location->CanShow()) {
        Close();
        return;
    }
    // Close is bound as the failure callback, so an ad that cannot play takes the pop-up with it.
    m_crossPromotion->PlayAd({}, Bind(&PopUpBase::Close), false);
    SendVornelInterstialEvent(Events::VORNEL_INTERSITIAL_DISPLAYED);
}

void CrossPromotionInterstitialPopup::OnUpdate() {
    // Unscaled time keeps the countdown going while game time is slowed or stopped. Once the timer
    // object is hidden, the steps end.
    if (m_closeButtonTimerObject->IsActiveSelf()) SetCloseButtonTimer(m_closeButtonTimer - Time::UnscaledDelta());
}

void CrossPromotionInterstitialPopup::ConfigureCloseButton(const CrossPromotionLocation& location) {
    SetCloseButtonTimer(location.GetDelayBeforeClose());
}

// Serves both the start of the countdown and each step of it. A delay of zero or less brings up
// the close icon at once.
void CrossPromotionInterstitialPopup::SetCloseButtonTimer(float seconds) {
    m_closeButtonTimer = seconds;
    ShowCloseButtonTimer(seconds > 0);
    // Rounding up keeps the number at 1 or more until the time is over: 2.3 seconds left reads 3,
    // and 0.2 reads 1.
    if (seconds > 0) m_closeButtonTimerText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

void CrossPromotionInterstitialPopup::ShowCloseButtonTimer(bool showTimer) {
    // The two objects take opposite states, so the countdown and the icon are never switched on
    // together.
    m_closeButtonTimerObject->SetActive(showTimer);
    m_closeButtonIconObject->SetActive(!showTimer);
}

void CrossPromotionInterstitialPopup::PressedAdd() {
    m_crossPromotion->PressedAdd();
    Close();
    // Sent after Close, which must therefore leave this object and m_crossPromotion usable when it
    // returns.
    SendVornelInterstialEvent(Events::VORNEL_INTERSITIAL_CLICKED);
}

void CrossPromotionInterstitialPopup::PressedX() {
    VNCore::Arbor::Audio()->PlayButtonNegative();
    Close();
    SendVornelInterstialEvent(Events::VORNEL_INTERSITIAL_CLOSED);
}

void CrossPromotionInterstitialPopup::SendVornelInterstialEvent(std::string_view eventName) const {
    m_crossPromotion->SendAdEvent(eventName, m_analyticsLocation);
}

void CrossPromotionInterstitialPopup::HandleDestroyed() {
    PopUpBase::HandleDestroyed();
    // Uses the name copied in Init, so the location itself is not needed at this point.
    AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    AdEvents::SendAdShownEvent(m_locationName);
}

}  // namespace VNCrossPromotion::UI
