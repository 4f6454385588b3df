#pragma once

#include "core/ui/pop_up_base.h"

namespace VNAds::UI {

/// Stands in for an interstitial that has not started, and lets the player go on without it. Only one is open at a
/// time.
class ClearInterstitialPopUp final : public VNCore::UI::PopUpBase {
public:
    static void Describe(engine::TypeBuilder<ClearInterstitialPopUp>& type);

    /// Closes the one that is open, if any.
    static void ClosePopUp();
    void OnClosePressed();

private:
    void OnCreate() override;

    static inline engine::Handle<ClearInterstitialPopUp> s_thisPopup;
};

}  // namespace VNAds::UI
