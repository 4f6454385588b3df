#pragma once

#include "settings/document/game_settings.h"

// The sections that tune cases, rewards and unlocks.
namespace VNGameSettings::GameSettings {

/// One parole hearing.
struct ParoleLevelSequence : Section {
    int paroleLevelID = 0;
    /// True when the prisoner should stay in jail.
    bool paroleIsGuilty = false;

    void AddMappings() const override;
};

/// A level pays startingReward + scalingReward * level; a hearing pays a share of the previous level's reward.
struct RewardSettings : Section {
    std::int64_t startingReward = 0;
    int paroleRewardPercent = 0;
    std::int64_t scalingReward = 0;

    void AddMappings() const override;
};

struct GameSettings::PrizeBoxSettings : Section {
    int giveKeyEveryX = 0;
    std::vector<int> prizeOrder;
    std::vector<int> cosmeticUnlockOrder;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksAppears = 0;
    int forceCosmeticAfterX = 0;
    int repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int repeatLastCosmeticUnlockOrder = 0;
    float prizeOrderScalar = 1;

    void AddMappings() const override;
};

struct GameSettings::CosmeticSettings : Section {
    /// Client ids.
    std::vector<std::string> cosmeticUnlockOrder;
    int unlockEveryLevel = 3;
    int timeBeforeMissOutShown = 1000;

    void AddMappings() const override;
};

struct GameSettings::ProgressRewardSettings : Section {
    int progressTowardsRewardDefault = 0;
    std::vector<int> progressTowardsRewardOverride;
    std::int64_t fillLerpTime = 0;
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    std::int64_t timeBeforeNoThanksShown = 0;
    std::int64_t stillLockedContinueTime = 0;

    void AddMappings() const override;
};

struct GameSettings::GameplaySettings : Section {
    bool showNoAds = false;
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings;
    int difficultyLoop = 0;
    /// Read it through SpecialCaseCoinMultiplier.
    int specialCaseCoinMultiplier = 0;
    int lineThickness = 0;
    int doublesIgnoredBeforeTriple = 0;
    /// Offers a second pick, for a video, after a wrong arrest.
    bool pickAgain = false;
    float officeUpgradeNoThanksDelay = 0;
    std::int64_t timeBeforeNextButtonPulse = 0;
    std::int64_t timeBeforeNoThanksShown = 0;
    std::int64_t timeBeforeCollectShown = 0;
    std::vector<ParoleLevelSequence> paroleLevelSequence;
    std::shared_ptr<RewardSettings> rewards;
    int chooseGuiltyDrawMode = 0;
    bool levelCompleteAdPersistsWhenIgnored = false;
    /// Both radii are fractions of the pad's width.
    float gpuDrawingBrushSize = 0;
    float gpuDrawingEraserSize = 0;
    std::int64_t ftueDrawTimeStageOne = 0;
    std::int64_t ftueDrawTimeStageTwo = 0;
    bool forcedFTUE = false;
    /// No key of the document fills these two.
    int correctGuessMoney = 0;
    int incorrectGuessMoney = 0;

    /// A special case never pays less than a plain one, whatever the document says.
    int SpecialCaseCoinMultiplier() const { return specialCaseCoinMultiplier < 1 ? 1 : specialCaseCoinMultiplier; }

    void AddMappings() const override;

private:
    /// The keys that are this game's own; the gameplay kit reads the others.
    void GameplayAddMappings() const;
};

}  // namespace VNGameSettings::GameSettings
