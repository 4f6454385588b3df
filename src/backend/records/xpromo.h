#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

/// Arrives only inside an XPromoStruct.
struct XPromoCampaign : ServerObjectDocument {
    std::string creativeID;
    std::string campaignID;
    std::string type;
    std::string clickUrl;
    std::string tenjinCampaignName;
    std::int32_t impressionIndex = 0;
    float probability = 0;
    float minLtv = 0;
    float bid = 0;

    void AddMappings() const override;
};

/// The promotional campaigns that the backend chose for this player.
struct XPromoStruct : ServerObjectDocument {
    float currentLtv = 0;
    std::int32_t maxImpressionsPerSession = 0;
    std::int32_t cooldownCount = 0;
    std::int32_t cooldownMs = 0;
    std::vector<XPromoCampaign> orderedCampaigns;
    std::vector<XPromoCampaign> weightedCampaigns;

    void AddMappings() const override;
};

/// A promotional ad: stages that show one after the other.
struct XPromoCreative : ServerObjectDocument {
    struct Timer : ServerObjectDocument {
        std::string key;
        std::int32_t value = 0;

        void AddMappings() const override;
    };

    struct Stage : ServerObjectDocument {
        std::string url;
        std::string assetType;
        std::vector<Timer> timers;

        void AddMappings() const override;
    };

    std::string name;
    std::string adType;
    std::string targetGameID;
    std::string orientation;
    std::vector<Stage> stages;

    void AddMappings() const override;
};

}  // namespace VNServer::Requests
