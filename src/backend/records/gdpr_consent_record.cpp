/*
 * Maps the consent record to its backend keys; UPLOADABLE marks the fields of each element, not
 * the list that holds them.
 */
#include "backend/records/gdpr_consent_record.h"

namespace VNServer::Requests {

void GDPRConsentRecord::AddMappings() const {
    ServerObjectDocument::AddMappings();
    AddMapping("consents", consents);
}

void GDPRConsentRecord::Element::AddMappings() const {
    AddMapping("consent_id", consentID, UPLOADABLE);
    AddMapping("status", status, UPLOADABLE);
    AddMapping("device_time", deviceTime, UPLOADABLE);
}

}  // namespace VNServer::Requests
