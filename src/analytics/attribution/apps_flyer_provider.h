#pragma once

#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/conversion_value_manager.h"

namespace VNAttribution::Attribution {

/// Runs the attribution SDK for a while after an install, unless the player refuses consent. Once stopped, it stays so
/// for the rest of the run.
class AppsFlyerProvider final : public ProviderBase {
public:
    static constexpr int DISABLE_AFTER_HOURS_DEFAULT = 2500;

    void Initialise() override;
    void DoOnApplicationPause(bool paused) override;

private:
    static bool ShouldInitialise();
    static void SetCustomerUserID();
    void ListenToSdk();
    void CheckGDPRState();
    void StartAppsFlyer();
    void OnAppsFlyerStarted();
    void CheckUserDeclined() const;

    std::unique_ptr<AppsFlyerConversionValueManager> m_appsFlyerConversionValueManager;
    bool m_userDeclined = false;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
};

}  // namespace VNAttribution::Attribution
