#pragma once

#include "backend/model/server_object.h"

namespace VNServer::Requests {

/// A video that advertises another game at one location.
struct CrossPromotionAd : ServerObjectDocument {
    std::string locationId;
    std::string name;
    std::int32_t adIndex = 0;
    std::string videoUrl;
    std::int32_t loopCount = 0;
    std::string status;
    std::string actionUrl;
    std::string backupImageUrl;
    std::int64_t timer = 0;

    void AddMappings() const override;
};

/// The rules of one location where cross-promotion shows.
struct CrossPromotionLocationInfo : ServerObjectDocument {
    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    VNCore::Table customSettings;

    void AddMappings() const override;
};

struct CrossPromotionLocationExtension {
    /// The custom setting, converted as a record's field would be; `fallback` when it is absent or does not convert.
    template <class T>
    static T GetParam(const CrossPromotionLocationInfo& location, std::string_view param, T fallback) {
        Fields::Fill(fallback, location.customSettings.Get(param), Fields::FillMode::MERGE);
        return fallback;
    }
};

}  // namespace VNServer::Requests
