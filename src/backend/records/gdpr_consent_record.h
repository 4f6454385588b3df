#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

/// The player's answers to the consent questions.
struct GDPRConsentRecord : ServerObjectDocument {
    struct Element : ServerObjectBase {
        std::string consentID;
        std::string status;
        std::int64_t deviceTime = 0;

        void AddMappings() const override;
    };

    std::vector<Element> consents;

    void AddMappings() const override;
};

}  // namespace VNServer::Requests
