/*
 * Derives one tracking flag from the device's region, its advertising id and the stored answer to
 * the consent question, then announces it through UpdateConsent. StoredConsent holds the answers,
 * and m_consentGiven is a copy that is read again after the pop-up closes or the backend's record
 * is applied. The backend's record is compared only once both it and the game settings have
 * arrived, in either order. The question itself is tried when the load screen first closes and on
 * each return from pause.
 */
#include "analytics/consent/gdpr_manager.h"

#include <algorithm>

#include "analytics/consent/gdpr_events.h"
#include "analytics/consent/pop_up_gdpr.h"
#include "analytics/consent/stored_consent.h"
#include "core/core_access.h"
#include "core/device/device_settings.h"
#include "core/events/game_core_events.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/digests.h"
#include "engine/base/strings.h"
#include "platform/sdks/advertising_id.h"
#include "platform/sdks/analytics_sdks.h"
#include "platform/service.h"
#include "settings/game_settings_events.h"
#include "settings/sections.h"

namespace VNGDPR::GDPR {

using namespace VNCore::Utils;
using VNCore::Arbor;
using VNGameCore::Events::VNLoadEvents;
namespace Sections = VNGameSettings::Sections;

namespace {

constexpr float DELAYED_EVENT_SECONDS = 2;

auto Rules() {
    return Sections::Get(&Sections::Document::gdpr);
}

// The flag is taken by value, so the coroutine keeps its own copy and announces the decision it
// was started with, even if a newer one has been made during the wait.
engine::Routine DelaySetConsent(bool canTrack) {
    co_await engine::Seconds(DELAYED_EVENT_SECONDS);
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

}  // namespace

// The region is decided before the advertising id is requested, because the answer leads to
// UpdateConsent, which reads m_euCountry. Without a delegate there is no question to load and no
// load screen to wait for, but the advertising id still leads to an announcement. The delegate is
// used only during this call and is not kept.
void GDPRManager::Initialise(const IDelegate* delegate) {
    VNGameSettings::GameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &GDPRManager::HandleGameSettingsUpdated);
    DeviceSettings::IDFAReceived.Subscribe(this, &GDPRManager::HandleIDFAReceived);
    DecideRegion();
    RequestAdvertisingIdentifier();
    if (!delegate) return;

    m_data = delegate->GetGDPRData();
    m_popUpPrefab = delegate->GetGDPRPopUpPrefab();
    if (m_data) m_consentGiven = StoredConsent::Load(m_data->version).agreed;
    UpdateConsent();
    VNLoadEvents::LoadScreenClosedEvent.Subscribe(this, &GDPRManager::HandleLoadScreenClosedEvent);
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    if (pause) return;
    // The player may have been to the device's privacy settings meanwhile.
    RequestAdvertisingIdentifier();
    CheckGdpr();
}

// Whichever of the record and the settings comes second triggers the comparison;
// HandleGameSettingsUpdated covers the other order.
void GDPRManager::SetConsentRecord(std::shared_ptr<const ConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings) UpdateRecord();
}

// Reads the save data rather than m_consentGiven, so an agreement counts here as soon as it is
// stored, while the pop-up may still be open.
bool GDPRManager::HasGivenConsent() const {
    return Rules()->enabled && (!m_data || StoredConsent::Load(m_data->version).agreed);
}

bool GDPRManager::HasAnsweredGDPR() const {
    return m_data && StoredConsent::Load(m_data->version).answered;
}

void GDPRManager::HandleGameSettingsUpdated() {
    m_server.UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, StoredConsent::Load(DEVICE_CONSENT).time);
    DecideRegion();
    m_hasGameSettings = true;
    if (m_record) UpdateRecord();
}

void GDPRManager::HandleIDFAReceived(bool /*trackingEnabled*/) {
    RequestAdvertisingIdentifier();
}

void GDPRManager::HandleLoadScreenClosedEvent() {
    // Only the first closing of the load screen counts. If the settings delay the question, the
    // next try comes from DoOnApplicationPause when the game resumes.
    VNLoadEvents::LoadScreenClosedEvent.Unsubscribe(this, &GDPRManager::HandleLoadScreenClosedEvent);
    const auto prompt = Sections::Find(&Sections::Document::idfaSettings);
    const bool delayed = prompt && prompt->enabled && prompt->delayGDPRshow;
    if (!delayed) CheckGdpr();
}

// A device that names no region might be anywhere, so it is asked.
void GDPRManager::DecideRegion() {
    // Only the device's side is put in upper case, so the settings must list their countries that
    // way: "de" becomes "DE" and matches an entry "DE", but not "de".
    const std::string region = engine::ToUpper(Arbor::Core()->DeviceGetRegion().value_or(""));
    const auto rules = Rules();
    m_euCountry = region.empty() || std::ranges::find(rules->euCountries, region) != rules->euCountries.end();
}

void GDPRManager::RequestAdvertisingIdentifier() {
    platform::Service<platform::AdvertisingId>().Request(Bind(&GDPRManager::GotAdvertisingIdentifier));
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool /*trackingEnabled*/,
                                           const std::string& /*error*/) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // The id itself says it on every platform: one that has opted out is all zeros.
    m_trackingEnabled = advertisingId.find_first_not_of("0-") != std::string::npos;
    // With tracking on, the hash stays the same as long as the id does. With tracking off it is
    // made from the current time, so it changes from one answer to the next.
    m_anonymous_idfa = Encryption::CalculateMD5Hash(m_trackingEnabled ? advertisingId : std::to_string(now));

    const StoredConsent stored = StoredConsent::Load(DEVICE_CONSENT);
    // Saving only a first or changed value keeps the stored time at the moment of the last change,
    // which UpdateConsentRecord later compares with the backend's time.
    if (!stored.answered || stored.agreed != m_trackingEnabled)
        StoredConsent::Save(DEVICE_CONSENT, m_trackingEnabled, now);
    UpdateConsent();
}

void GDPRManager::UpdateConsent() const {
    // Outside the listed countries neither flag is consulted. Inside them both must hold: tracking
    // enabled with the question unanswered gives false.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    CoroutineHelper::Run(DelaySetConsent(canTrack));
    engine::Contain("the usage analytics", [canTrack] {
        platform::Service<platform::UsageAnalytics>().Apply({.analytics = canTrack,
                                                             .deviceStatistics = canTrack,
                                                             .performanceReporting = canTrack,
                                                             .limitUserTracking = !canTrack});
    });
}

// Cheap checks on members come first, and the null check on m_data protects the later use of its
// version. Both usage counts must reach their minimum: with bootsRequired at 3, the second boot
// fails and the third passes.
bool GDPRManager::IsItTimeForGPDR() const {
    if (m_popupShown || !m_data) return false;
    const auto rules = Rules();
    const auto& useStats = *Arbor::Core()->GetUseStats();
    return rules->enabled && m_euCountry && useStats.GetNumberOfBoots() >= rules->bootsRequired &&
           useStats.GetNumberOfSessions() >= rules->sessionsRequired && !HasAnsweredGDPR();
}

void GDPRManager::CheckGdpr() {
    if (!m_popUpPrefab || !IsItTimeForGPDR()) return;
    auto* popUp = VNCore::UI::PopUpBase::ShowPopup<UI::PopUpGDPR>(m_popUpPrefab, Bind(&GDPRManager::PopupClosed));
    if (!popUp) return;
    popUp->Configure(m_data);
    // Set only once a pop-up really exists, so a failed attempt can be repeated on the next
    // resume. From then on this manager does not ask again.
    m_popupShown = true;
}

void GDPRManager::PopupClosed() {
    // The pop-up reports no result; it has already saved the answer under this version. If it
    // closed without one, the load yields false.
    m_consentGiven = StoredConsent::Load(m_data->version).agreed;
    UpdateConsent();
}

// Compares both consents, the question's and the device's, with the backend's record, then
// announces the flag again.
void GDPRManager::UpdateRecord() {
    if (!m_data) return;
    UpdateConsentRecord(StoredConsent::Load(m_data->version).agreed, m_data->version);
    UpdateConsentRecord(m_trackingEnabled, DEVICE_CONSENT);
    // The backend may just have withdrawn the answer.
    m_consentGiven = StoredConsent::Load(m_data->version).agreed;
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(bool agreed, const std::string& consentID) {
    // Read before the loop, since a revocation below overwrites the stored time with 0.
    const std::int64_t time = StoredConsent::Load(consentID).time;
    // A null record stands for an empty one, so the consent counts as unknown to the backend and
    // is sent.
    const auto record = m_record ? m_record : std::make_shared<ConsentRecord>();
    bool isKnown = false;
    bool backendAgreed = false;

    for (const ConsentRecord::Element& element : record->consents) {
        if (element.consentID != consentID) continue;
        isKnown = true;
        if (element.status == CONSENTED) {
            backendAgreed = true;
        } else if (element.status == REFUSED) {
            backendAgreed = false;
        } else if (element.status == ADMIN_REVOKED) {
            // The backend's revocation wins over the local answer. Setting both flags to false
            // also keeps the check below from sending the old agreement back.
            StoredConsent::Save(consentID, false, 0);
            agreed = backendAgreed = false;
        }
        // Only a differing answer that is newer on the device is sent. Agreed at 200 against a
        // refusal from 100 is sent; against a refusal from 300 it is not.
        if (backendAgreed != agreed && element.deviceTime < time) m_server.UpdateGDPRAgreed(consentID, agreed, time);
    }
    if (!isKnown) m_server.UpdateGDPRAgreed(consentID, agreed, time);
}

}  // namespace VNGDPR::GDPR
