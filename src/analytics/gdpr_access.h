#pragma once

#include <memory>

#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNGDPR::GDPR {
class GDPRManager;
}
namespace VNServer::Requests {
struct GDPRConsentRecord;
}

namespace VNCore {

/// The player's consent to data processing. Without a manager every answer is false.
class Arbor::GDPRAccess {
public:
    explicit GDPRAccess(VNGDPR::GDPR::GDPRManager* gdprManager);

    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    /// Whether the device is in a country where the question must be asked.
    bool DoesGDPRApply() const;
    /// What the backend holds for this player; null when it holds nothing.
    void SetConsentRecord(std::shared_ptr<const VNServer::Requests::GDPRConsentRecord> record);

private:
    engine::Handle<VNGDPR::GDPR::GDPRManager> m_gdprManager;
};

}  // namespace VNCore
