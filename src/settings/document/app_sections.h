#pragma once

#include "settings/document/section.h"

// The sections that steer the core services and the economy.
namespace VNGameSettings::GameSettings {

/// From when on play needs a connection.
struct ForceConnectionSettings : Section {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

    void AddMappings() const override;
};

struct TolvaSettings : Section {
    std::string productCodeForLocaleIOS;

    void AddMappings() const override;
};

struct Links : Section {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;

    /// The game's page in this device's store.
    const std::string& StorePage() const;

    void AddMappings() const override;
};

struct MarketSettings : Section {
    std::string noAdsClientID;

    void AddMappings() const override;
};

/// When the economy's ledger is sent.
struct MutationHistorySettings : Section {
    int defaultTimeOut = 10;
    int defaultPositiveMutationsCount = 10;

    void AddMappings() const override;
};

struct SubscriptionSettings : Section {
    std::string subscriptionInventoryItemClientID;

    void AddMappings() const override;
};

/// One local notification.
struct PushNotificationInfo : Section {
    std::int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;

    void AddMappings() const override;
};

struct PushNotificationSettings : Section {
    bool registerForNotifications = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

    void AddMappings() const override;
};

struct WebImageSettings : Section {
    std::int64_t imageCacheTimeout = 0;

    void AddMappings() const override;
};

struct LoadGameSettings : Section {
    /// How long the loading screen waits for the settings after the first start.
    std::int64_t timeoutOnSubsequentBoots = 1000;

    void AddMappings() const override;
};

}  // namespace VNGameSettings::GameSettings
