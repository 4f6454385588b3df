#pragma once

#include <memory>
#include <string>

#include "analytics/consent/gdpr_data.h"
#include "backend/requests/analytics_requests.h"

namespace VNGDPR::GDPR {

/// Decides whether and when to ask for consent, keeps the backend's record in step with the stored answers, and turns
/// the outcome into the one flag that GDPREvents announces. The analytics pipelines do not depend on it.
class GDPRManager final : public engine::Tracked {
public:
    using ConsentRecord = VNServer::Requests::GDPRConsentRecord;

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual engine::Asset<GDPRData> GetGDPRData() const = 0;
        virtual engine::Asset<engine::Prefab> GetGDPRPopUpPrefab() const = 0;
    };

    /// The consent id of the device's own tracking flag.
    static constexpr auto DEVICE_CONSENT = "device_constent";
    static constexpr auto CONSENTED = "consented";
    static constexpr auto REFUSED = "refused";
    static constexpr auto ADMIN_REVOKED = "admin_revoked";

    /// Without a delegate the question is never asked.
    void Initialise(const IDelegate* delegate);
    void DoOnApplicationPause(bool pause);
    void SetConsentRecord(std::shared_ptr<const ConsentRecord> record);

    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const { return m_euCountry; }
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void HandleGameSettingsUpdated();
    void HandleIDFAReceived(bool trackingEnabled);
    void HandleLoadScreenClosedEvent();

    void DecideRegion();
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled, const std::string& error);
    void UpdateConsent() const;

    bool IsItTimeForGPDR() const;
    void CheckGdpr();
    void PopupClosed();

    void UpdateRecord();
    void UpdateConsentRecord(bool agreed, const std::string& consentID);

    VNServer::Requests::GDPRServer m_server;
    engine::Asset<GDPRData> m_data;
    engine::Asset<engine::Prefab> m_popUpPrefab;
    std::shared_ptr<const ConsentRecord> m_record;
    std::string m_anonymous_idfa;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
};

}  // namespace VNGDPR::GDPR
