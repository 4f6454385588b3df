#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/sdks/attribution_sdk.h"

namespace VNAttribution::Attribution {

/// Receives the attribution SDK's callbacks and raises them as events.
class AppsFlyerConversionDataListener final : public engine::Component {
public:
    using TextEvent = engine::Event<const std::string&>;

    static inline engine::Event<> OnAppsFlyerStartedEvent;
    static inline TextEvent OnConversionDataSuccessEvent;
    static inline TextEvent OnConversionDataFailEvent;
    static inline TextEvent OnAppOpenAttributionSuccessEvent;
    static inline TextEvent OnAppOpenAttributionFailEvent;

    /// Made on first use, on an object that outlives scenes.
    static AppsFlyerConversionDataListener& Instance();

    /// To hand to the SDK. They fall silent when this listener is destroyed.
    platform::AttributionSdk::Callbacks SdkCallbacks();

    static void onConversionDataSuccess(const std::string& data) { OnConversionDataSuccessEvent.Send(data); }
    static void onConversionDataFail(const std::string& error) { OnConversionDataFailEvent.Send(error); }
    static void onAppOpenAttribution(const std::string& data) { OnAppOpenAttributionSuccessEvent.Send(data); }
    static void onAppOpenAttributionFailure(const std::string& error) { OnAppOpenAttributionFailEvent.Send(error); }

private:
    void AppsFlyerStarted();

    static inline engine::Handle<AppsFlyerConversionDataListener> s_instance;
};

}  // namespace VNAttribution::Attribution
