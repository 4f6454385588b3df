/*
 * Decides whether attribution runs for this player, then sets up the SDK and starts or stops it
 * according to consent. Initialise sets the user ID and subscribes to the listener before it
 * initialises the SDK, and looks at consent last. A stop needs both a refusal and the SDK's word
 * that it has started; these may come in either order, so each of them leads to CheckUserDeclined.
 */
#include "analytics/attribution/apps_flyer_provider.h"

#include "analytics/analytics_access.h"
#include "analytics/attribution/conversion_data_listener.h"
#include "analytics/consent/gdpr_events.h"
#include "analytics/gdpr_access.h"
#include "analytics/records/app_schemas.h"
#include "backend/server_access.h"
#include "backend/server_events.h"
#include "core/core_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/json_serializer.h"
#include "core/utils/vendor_id.h"
#include "platform/app_config.h"
#include "platform/service.h"
#include "settings/sections.h"

namespace VNAttribution::Attribution {

using namespace VNCore;
using Listener = AppsFlyerConversionDataListener;
using VNServer::Events::ServerEvents;
namespace Sections = VNGameSettings::Sections;

namespace {

platform::AttributionSdk& Sdk() {
    return platform::Service<platform::AttributionSdk>();
}

}  // namespace

void AppsFlyerProvider::Initialise() {
    if (!ShouldInitialise()) return;

    SetCustomerUserID();
    // The ID and the subscriptions come first, so that a callback raised as soon as the SDK is
    // initialised already has its handlers.
    ListenToSdk();
    Sdk().Initialise(platform::Service<platform::AppConfig>().Text("analytics.attributionDeveloperKey"), "",
                     Listener::Instance().SdkCallbacks());
    CheckGDPRState();

    // The flag is false before the question is answered too, and only a refusal stops attribution.
    VNGDPR::GDPR::GDPREvents::GDPRCanTrackEvent.Subscribe(this, [this](bool /*canTrack*/) { CheckGDPRState(); });
    // At launch the player may not be known yet, so the ID is set again, now with the player's ID,
    // once the server names the player.
    for (auto* event : {&ServerEvents::NewPlayer, &ServerEvents::GotPlayer}) {
        event->Subscribe(this, [](const VNServer::Requests::Player&) { SetCustomerUserID(); });
    }
}

void AppsFlyerProvider::DoOnApplicationPause(bool paused) {
    if (m_appsFlyerConversionValueManager) m_appsFlyerConversionValueManager->DoOnApplicationPause(paused);
}

// A player who had the game before it had attribution would be counted as a new install.
bool AppsFlyerProvider::ShouldInitialise() {
    constexpr auto MIGRATED = SaveData::BucketAttribution::MIGRATED_TO_APPSFLYER;
    const auto& useStats = *Arbor::Core()->GetUseStats();
    // The first boot passes and saves the flag, which lets later boots through. A save at its
    // second boot or beyond without the flag is turned away before the flag is written, so it is
    // turned away next time too.
    if (useStats.GetNumberOfBoots() >= 2 && Arbor::Core()->GetInt(MIGRATED, 0) != 1) return false;
    Arbor::Core()->SetBool(MIGRATED, true);

    const auto settings = Sections::Find(&Sections::Document::appsFlyerAttributionSettings);
    // Held in 64 bits so that a large setting does not overflow int in the product below. The
    // limit is exclusive: with the default, attribution is off from exactly 2500 hours after
    // install.
    const std::int64_t hours = settings ? settings->systemDisableAfterHours : DISABLE_AFTER_HOURS_DEFAULT;
    return useStats.GetTimeSinceInstallTime() < hours * Utils::TimeUtils::HOUR;
}

void AppsFlyerProvider::SetCustomerUserID() {
    Table ids{{"vendorID", Utils::VendorID::get()}};
    // Before the player is authenticated the ID holds the vendor ID alone.
    if (Arbor::Server()->GetHasAuthPlayer()) ids.Set("playerID", Arbor::Server()->GetPlayerID());
    Sdk().SetCustomerUserId(Utils::JsonSerializer::JsonEncode(std::move(ids), true).value_or(""));
}

void AppsFlyerProvider::ListenToSdk() {
    const auto logFailure = [](const char* method) {
        return [method](const std::string& error) { Sdk().Log(method, error); };
    };
    // Successful data is logged and also parsed by the SDK, whereas failures are only logged.
    const auto logData = [](const char* method) {
        return [method](const std::string& data) {
            Sdk().Log(method, data);
            Sdk().ParseCallback(data);
        };
    };
    Listener::OnAppsFlyerStartedEvent.Subscribe(this, &AppsFlyerProvider::OnAppsFlyerStarted);
    Listener::OnConversionDataSuccessEvent.Subscribe(this, logData("onConversionDataSuccess"));
    Listener::OnConversionDataFailEvent.Subscribe(this, logFailure("onConversionDataFail"));
    Listener::OnAppOpenAttributionSuccessEvent.Subscribe(this, logData("onAppOpenAttribution"));
    Listener::OnAppOpenAttributionFailEvent.Subscribe(this, logFailure("onAppOpenAttributionFailure"));
}

void AppsFlyerProvider::CheckGDPRState() {
    const auto* gdpr = Arbor::GDPR();
    // Only an answered refusal where GDPR applies takes this branch. An open question, or no GDPR
    // access at all, starts the SDK.
    if (gdpr && gdpr->DoesGDPRApply() && gdpr->HasAnsweredGDPR() && !gdpr->HasGivenConsent()) {
        m_userDeclined = true;
        CheckUserDeclined();
    } else {
        StartAppsFlyer();
    }
}

void AppsFlyerProvider::StartAppsFlyer() {
    // Consent events can come repeatedly, but the SDK is started and the start recorded once per
    // run.
    if (std::exchange(m_appsFlyerStarted, true)) return;
    Sdk().Start();
    Arbor::Analytics()->AddEvent(VNAnalytics::Analytics::AppsFlyerStartCalledSchema());
    // Made after Start because its constructor may send a conversion value through the SDK
    // straight away.
    m_appsFlyerConversionValueManager = std::make_unique<AppsFlyerConversionValueManager>();
}

void AppsFlyerProvider::OnAppsFlyerStarted() {
    m_appsFlyerStartCallbackCalled = true;
    CheckUserDeclined();
}

// The SDK ignores a stop that comes before it has started.
void AppsFlyerProvider::CheckUserDeclined() const {
    if (m_userDeclined && m_appsFlyerStartCallbackCalled) Sdk().Stop(true);
}

}  // namespace VNAttribution::Attribution
