#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace VNGDPR::GDPR {

/// The consent question as the designer wrote it. Every "...Key" is a localisation key.
struct GDPRData {
    /// A paragraph and a link below it; either may be left out.
    struct BodyLink {
        static void Describe(engine::TypeBuilder<BodyLink>& type);

        std::string bodyKey;
        std::string linkKey;
        std::string link;
    };

    static void Describe(engine::TypeBuilder<GDPRData>& type);

    std::string revokeConsentIosKey;
    std::string revokeConsentAndroidKey;
    std::string titleKey;
    std::string footerKey;
    std::vector<BodyLink> bodyLinks;
    /// Answers are stored under it, so a new version asks everyone again.
    std::string version;
    std::string acceptButton;
    std::string privacyPolicyVersion;
};

}  // namespace VNGDPR::GDPR
