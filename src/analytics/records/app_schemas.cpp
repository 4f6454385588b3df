/*
 * Builds the records about the app itself: install, device, sessions, loading, settings and
 * consent. Each constructor names its event and fills in the values at once, so a record is ready
 * to log when it has been made. Most take their values from the caller, but the device, window,
 * attribution and boot data are read from platform services and the core, which must be available
 * by then.
 */
#include "analytics/records/app_schemas.h"

#include <fmt/format.h>

#include <cmath>

#include "core/core_access.h"
#include "core/utils/application.h"
#include "platform/device.h"
#include "platform/sdks/attribution_sdk.h"
#include "platform/service.h"
#include "platform/window.h"

namespace VNAnalytics::Analytics {

using platform::Service;

namespace {

// A screen of exactly 6.75 inches still counts as a phone, as the comparison below is strict.
constexpr float LARGEST_PHONE_INCHES = 6.75f;

// Shared by the install and player-created records so that both describe the build in the same
// way.
void SetBuild(BaseSchema& record) {
    record.SetDictValue(Keys::GameDevicePlatform, "android");
    record.SetDictValue(Keys::GameDeviceVersion, VNCore::Utils::Application::GetApplicationVersion());
}

}  // namespace

PlayerInstallSchema::PlayerInstallSchema() : ClosedSchema("player_install") {
    SetBuild(*this);
}

PlayerCreatedSchema::PlayerCreatedSchema(RecordText countryCode, const std::vector<std::string>& segmentIDs)
    : ClosedSchema("player_created") {
    const auto& device = Service<platform::Device>();
    const auto [width, height] = Service<platform::Window>().Size();
    const float dpi = Service<platform::Window>().Dpi();
    // Pixels along the diagonal divided by pixels per inch: 1080 by 2400 at 400 DPI is about 2632
    // / 400 = 6.58, a "MOBILE", and 1600 by 2560 at 320 is about 9.43, a "TABLET". An unknown DPI
    // of 0 gives 0 inches instead of a division by zero, and so also "MOBILE".
    const float inches = dpi == 0 ? 0 : static_cast<float>(std::hypot(width, height)) / dpi;

    SetBuild(*this);
    SetDictValue(Keys::GameDeviceModel, device.model);
    SetDictValue(Keys::GameDeviceOS, device.operatingSystem);
    SetDictValue(Keys::GameDeviceScreenDPI, dpi);
    SetDictValue(Keys::GameDeviceScreenHeight, height);
    SetDictValue(Keys::GameDeviceScreenWidth, width);
    SetDictValue(Keys::GameDeviceSystemMemory, device.memoryMegabytes);
    SetDictValue(Keys::GameDeviceProcessorType, device.processor);
    SetDictValue(Keys::GameDeviceCountry, countryCode.UnlessEmpty());
    // The ids "a" and "b" become "a,b". An empty list gives an empty text, which is set without
    // the UnlessEmpty used for the country.
    SetDictValue(Keys::GameSegmentId, fmt::format("{}", fmt::join(segmentIDs, ",")));
    SetDictValue(Keys::GameDeviceScreenSize, inches);
    SetDictValue(Keys::GameDeviceType, inches > LARGEST_PHONE_INCHES ? "TABLET" : "MOBILE");
    SetDictValue(Keys::GameAppsFlyerID, RecordText(Service<platform::AttributionSdk>().DeviceId()).UnlessEmpty());
}

AdvertisingIDSchema::AdvertisingIDSchema(RecordText hashedAdvertisingID) : ClosedSchema("hashed_ad_id") {
    // Nothing is hashed here; the caller must pass the id already hashed.
    SetDictValue(Keys::GameAdvertiserID, hashedAdvertisingID);
}

SessionSchema::SessionSchema(State state) : ClosedSchema("app_session") {
    // Any state other than STARTED is written as "ENDED", so a new state would need its own case.
    SetDictValue(Keys::AppActionContext, state == State::STARTED ? "STARTED" : "ENDED");
}

GameLoadedSchema::GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) : ClosedSchema("game_loaded") {
    SetDictValue(Keys::GameBootCount, gameBootCount);
    SetDictValue(Keys::GameSettingsReceived, gameSettingsReceived);
}

GameSettingsReceivedSchema::GameSettingsReceivedSchema(float gameSettingsDuration, int gameBootCount)
    : ClosedSchema("game_settings_received") {
    SetDictValue(Keys::GameSettingsDuration, gameSettingsDuration);
    SetDictValue(Keys::GameBootCount, gameBootCount);
}

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted) : ClosedSchema("idfa_answered") {
    SetDictValue(Keys::AppActionAccepted, accepted);
}

MLOptimiseSchema::MLOptimiseSchema(RecordText mlName, RecordText mlValue, RecordText mlQuestion,
                                   RecordText mlTreatmentGroup)
    : ClosedSchema("ml_optimise") {
    SetDictValue(Keys::GameMLName, mlName);
    SetDictValue(Keys::GameMLValue, mlValue);
    SetDictValue(Keys::GameMLQuestion, mlQuestion);
    SetDictValue(Keys::GameMLTreatmentGroup, mlTreatmentGroup);
}

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema() : ClosedSchema("game_appsflyer_start_called") {
    // Reads the boot count from the core's use statistics, while the game-loaded and settings
    // records are given theirs by the caller.
    SetDictValue(Keys::GameBootCount, VNCore::Arbor::Core()->GetUseStats()->GetNumberOfBoots());
}

// The caller chooses the event name, so one class serves every kind of conversion.
ConversionSchema::ConversionSchema(std::string eventName, RecordText itemName) : ClosedSchema(std::move(eventName)) {
    SetDictValue(Keys::AppAttributionType, itemName);
}

}  // namespace VNAnalytics::Analytics
