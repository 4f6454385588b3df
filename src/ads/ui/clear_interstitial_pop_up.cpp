/*
 * A static handle tracks the open pop-up, and a new one closes its predecessor before it registers
 * itself.
 */
#include "ads/ui/clear_interstitial_pop_up.h"

#include "engine/scene/describe.h"

namespace VNAds::UI {

PARADE_COMPONENT(ClearInterstitialPopUp);

void ClearInterstitialPopUp::Describe(engine::TypeBuilder<ClearInterstitialPopUp>& type) {
    type.Base<PopUpBase>().Action("OnClosePressed", &ClearInterstitialPopUp::OnClosePressed);
}

void ClearInterstitialPopUp::OnCreate() {
    ClosePopUp();
    s_thisPopup = this;
}

void ClearInterstitialPopUp::ClosePopUp() {
    if (s_thisPopup) s_thisPopup->OnClosePressed();
}

void ClearInterstitialPopUp::OnClosePressed() {
    // Cleared before closing, so that ClosePopUp no longer finds a pop-up that is on its way out.
    s_thisPopup = nullptr;
    Close();
}

}  // namespace VNAds::UI
