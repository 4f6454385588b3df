/*
 * Tells the engine's type builder which fields the consent data has and under what names. A field
 * added to either struct stays unknown to the builder until it is listed here too.
 */
#include "analytics/consent/gdpr_data.h"

#include "engine/assets/reflection.h"

namespace VNGDPR::GDPR {

void GDPRData::BodyLink::Describe(engine::TypeBuilder<BodyLink>& type) {
    type.Field("bodyKey", &BodyLink::bodyKey).Field("linkKey", &BodyLink::linkKey).Field("link", &BodyLink::link);
}

void GDPRData::Describe(engine::TypeBuilder<GDPRData>& type) {
    // The quoted names are plain strings, so renaming a member does not change them.
    type.Field("revokeConsentIosKey", &GDPRData::revokeConsentIosKey)
        .Field("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey)
        .Field("titleKey", &GDPRData::titleKey)
        .Field("footerKey", &GDPRData::footerKey)
        .Field("bodyLinks", &GDPRData::bodyLinks)
        .Field("version", &GDPRData::version)
        .Field("acceptButton", &GDPRData::acceptButton)
        .Field("privacyPolicyVersion", &GDPRData::privacyPolicyVersion);
}

}  // namespace VNGDPR::GDPR
