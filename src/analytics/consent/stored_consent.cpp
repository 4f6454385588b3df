/*
 * Keeps each consent answer as a flag and a time in the save data, keyed by consent id.
 */
#include "analytics/consent/stored_consent.h"

#include "core/core_access.h"
#include "core/save_data/buckets.h"

namespace VNGDPR::GDPR {

using VNCore::Arbor;
using VNCore::SaveData::BucketGDPR;

StoredConsent StoredConsent::Load(std::string_view consentID) {
    constexpr int UNANSWERED = -1;
    // As a boolean, a missing answer and a refusal both read as false. Reading the same key as an
    // integer with a default of -1 tells them apart.
    return {.answered = Arbor::Core()->GetInt(BucketGDPR::AGREED, UNANSWERED, consentID) != UNANSWERED,
            .agreed = Arbor::Core()->GetBool(BucketGDPR::AGREED, false, consentID),
            .time = Arbor::Core()->GetLong(BucketGDPR::TIME_AGREED, 0, consentID)};
}

void StoredConsent::Save(std::string_view consentID, bool agreed, std::int64_t time) {
    Arbor::Core()->SetBool(BucketGDPR::AGREED, agreed, consentID);
    Arbor::Core()->SetLong(BucketGDPR::TIME_AGREED, time, consentID);
    Arbor::Core()->SaveBucketData();
}

}  // namespace VNGDPR::GDPR
