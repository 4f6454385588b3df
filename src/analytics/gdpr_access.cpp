/*
 * Forwards consent questions to the GDPR manager and answers false to each when there is none, so
 * a caller cannot tell "no" from "no manager".
 */
#include "analytics/gdpr_access.h"

#include "analytics/consent/gdpr_manager.h"

namespace VNCore {

Arbor::GDPRAccess::GDPRAccess(VNGDPR::GDPR::GDPRManager* gdprManager) : m_gdprManager(gdprManager) {}

bool Arbor::GDPRAccess::HasGivenConsent() const {
    return m_gdprManager && m_gdprManager->HasGivenConsent();
}

bool Arbor::GDPRAccess::HasAnsweredGDPR() const {
    return m_gdprManager && m_gdprManager->HasAnsweredGDPR();
}

bool Arbor::GDPRAccess::DoesGDPRApply() const {
    return m_gdprManager && m_gdprManager->DoesGDPRApply();
}

// Without a manager the record is dropped, not kept for later.
void Arbor::GDPRAccess::SetConsentRecord(std::shared_ptr<const VNServer::Requests::GDPRConsentRecord> record) {
    if (m_gdprManager) m_gdprManager->SetConsentRecord(std::move(record));
}

}  // namespace VNCore
