/*
 * Gives the attribution SDK one long-lived listener object and turns its callbacks into static
 * events, which others can subscribe to without holding the listener.
 */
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
    // The start callback is a member function and is bound to this object. The other four are
    // static and would work without it, so Guard is what ties them to its lifetime.
    return {.requestResponse = Bind(&AppsFlyerConversionDataListener::AppsFlyerStarted),
            .conversionDataSuccess = Guard(&onConversionDataSuccess),
            .conversionDataFail = Guard(&onConversionDataFail),
            .appOpenAttribution = Guard(&onAppOpenAttribution),
            .appOpenAttributionFailure = Guard(&onAppOpenAttributionFailure)};
}

void AppsFlyerConversionDataListener::AppsFlyerStarted() {
    platform::Log::Detail("attribution has started");
    OnAppsFlyerStartedEvent.Send();
}

}  // namespace VNAttribution::Attribution
