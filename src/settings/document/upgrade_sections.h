/*
 * Declares the data that shape one upgrade: how its cost and value grow, where its level is
 * capped, how it decays and when it is offered free. An UpgradeSettings reaches its four parts
 * through shared pointers, which start null. The initialisers are what a freshly made section
 * holds, and they are not all zero, so a blank section already has a meaning. Each struct
 * overrides AddMappings from Section for its own fields.
 */
#pragma once

#include "settings/document/game_settings.h"

// The sections that price upgrades and their video offers.
namespace VNGameSettings::GameSettings {

/// One upgrade's curves and offers.
struct GameSettings::UpgradeSettings : Section {
    struct Cost;
    struct Value;
    struct LevelCapSettings;
    struct DecaySettings;

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    // Null until set, like the other three parts. The blank UpgradeSettings that Sections::Get
    // falls back to has no Cost either, so test before dereferencing.
    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    std::int64_t minTimeAway = 0;
    std::int64_t maxTimeAway = 0;
    bool freeUpgradeAfterUpgrading = false;
    // Starts at -1, which keeps an untouched field apart from a position of 0.
    int order = -1;
    std::shared_ptr<DecaySettings> decaySettings;

    void AddMappings() const override;
};

struct GameSettings::UpgradeSettings::Cost : Section {
    bool exponential = false;
    bool quadratic = false;
    // A 64-bit integer, while the initialValue of Value is a float, which holds every whole number
    // exactly only up to 16,777,216.
    std::int64_t initialValue = 0;
    float increaseValue = 0;
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
    std::string videoRewardAdLocation;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    bool adPersistsWhenIgnored = false;
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;
    bool forceUpgradeOnHint = true;
    // With forceUpgradeOnHint, one of the defaults here that is neither zero, false nor -1.
    int freeUpgradeAfterUpgradingChance = 100;

    void AddMappings() const override;
};

struct GameSettings::UpgradeSettings::Value : Section {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;

    void AddMappings() const override;
};

struct GameSettings::UpgradeSettings::LevelCapSettings : Section {
    bool isCapped = false;
    bool cappedInternal = false;
    int maxLevel = 0;

    void AddMappings() const override;
};

struct GameSettings::UpgradeSettings::DecaySettings : Section {
    float minValue = 0;
    float maxValue = 0;
    float decay = 0;
    bool enabled = false;

    void AddMappings() const override;
};

struct GameSettings::Upgrades : Section {
    std::shared_ptr<UpgradeSettings> officeUpgradeSettings;

    void AddMappings() const override;
};

/// The collect, double and triple buttons. Designers set it on components; it is no part of the document.
struct GameSettings::VideoRewardButtonSettings : Section {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    int ignoreDoubleTargetShowTriple = 0;
    std::int64_t collectButtonDelayTime = 0;
    std::int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;

    void AddMappings() const override;
};

}  // namespace VNGameSettings::GameSettings
