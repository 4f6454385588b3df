#include "analytics/attribution/conversion_data_listener.h"

#include "engine/scene/scene_object.h"
#include "platform/log.h"

namespace VNAttribution::Attribution {

AppsFlyerConversionDataListener& AppsFlyerConversionDataListener::Instance() {
    if (!s_instance) {
        auto& object = engine::SceneObject::Create("AppsFlyerConversionDataListener");
        object.KeepAcrossLoads();
        s_instance = &object.AddComponent<AppsFlyerConversionDataListener>();
    }
    return *s_instance;
}

platform::AttributionSdk::Callbacks AppsFlyerConversionDataListener::SdkCallbacks() {
    const auto raise = [this](const TextEvent& event) {
        return Guard([&event](const std::string& text) { event.Send(text); });
    };
    return {.requestResponse = Bind(&AppsFlyerConversionDataListener::AppsFlyerStarted),
            .conversionDataSuccess = raise(OnConversionDataSuccessEvent),
            .conversionDataFail = raise(OnConversionDataFailEvent),
            .appOpenAttribution = raise(OnAppOpenAttributionSuccessEvent),
            .appOpenAttributionFailure = raise(OnAppOpenAttributionFailEvent)};
}

void AppsFlyerConversionDataListener::AppsFlyerStarted() {
    platform::Log::Info("attribution has started");
    OnAppsFlyerStartedEvent.Send();
}

}  // namespace VNAttribution::Attribution
