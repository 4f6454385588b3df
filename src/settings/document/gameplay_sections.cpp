#include "settings/document/gameplay_sections.h"

namespace VNGameSettings::GameSettings {

void ParoleLevelSequence::AddMappings() const {
    AddMapping("paroleLevelID", paroleLevelID);
    AddMapping("paroleIsGuilty", paroleIsGuilty);
}

void RewardSettings::AddMappings() const {
    AddMapping("startingReward", startingReward);
    AddMapping("paroleRewardPercentage", paroleRewardPercent);
    AddMapping("scalingReward", scalingReward);
}

void GameSettings::PrizeBoxSettings::AddMappings() const {
    AddMapping("giveKeyEveryX", giveKeyEveryX);
    AddMapping("prizeOrder", prizeOrder);
    AddMapping("cosmeticUnlockOrder", cosmeticUnlockOrder);
    AddMapping("adLocation", adLocation);
    AddMapping("timeBeforeNoThanksAppears", timeBeforeNoThanksAppears);
    AddMapping("forceCosmeticAfterX", forceCosmeticAfterX);
    AddMapping("repeatLastXPrizeOrder", repeatLastXPrizeOrder);
    AddMapping("enabled", enabled);
    AddMapping("repeatLastCosmeticUnlockOrder", repeatLastCosmeticUnlockOrder);
    AddMapping("prizeOrderScalar", prizeOrderScalar);
}

void GameSettings::CosmeticSettings::AddMappings() const {
    AddMapping("cosmeticUnlockOrder", cosmeticUnlockOrder);
    AddMapping("unlockEveryLevel", unlockEveryLevel);
    AddMapping("timeBeforeMissOutShown", timeBeforeMissOutShown);
}

void GameSettings::ProgressRewardSettings::AddMappings() const {
    AddMapping("progressTowardsRewardDefault", progressTowardsRewardDefault);
    AddMapping("progressTowardsRewardOverride", progressTowardsRewardOverride);
    AddMapping("fillLerpTime", fillLerpTime);
    AddMapping("isEnabled", isEnabled);
    AddMapping("useRewardAd", useRewardAd);
    AddMapping("adLocation", adLocation);
    AddMapping("timeBeforeNoThanksShown", timeBeforeNoThanksShown);
    AddMapping("stillLockedContinueTime", stillLockedContinueTime);
}

void GameSettings::GameplaySettings::AddMappings() const {
    AddMapping("showNoAds", showNoAds);
    AddMapping("prizeBoxSettings", prizeBoxSettings);
    AddMapping("cosmeticSettings", cosmeticSettings);
    AddMapping("progressRewardSettings", progressRewardSettings);
    GameplayAddMappings();
}

void GameSettings::GameplaySettings::GameplayAddMappings() const {
    AddMapping("difficultyLoop", difficultyLoop);
    AddMapping("specialCaseCoinMultiplier", specialCaseCoinMultiplier);
    AddMapping("lineThickness", lineThickness);
    AddMapping("doublesIgnoredBeforeTriple", doublesIgnoredBeforeTriple);
    AddMapping("pickAgain", pickAgain);
    AddMapping("officeUpgradeNoThanksDelay", officeUpgradeNoThanksDelay);
    AddMapping("timeBeforeNextButtonPulse", timeBeforeNextButtonPulse);
    AddMapping("timeBeforeNoThanksShown", timeBeforeNoThanksShown);
    AddMapping("timeBeforeCollectShown", timeBeforeCollectShown);
    AddMapping("paroleSettings", paroleLevelSequence);
    AddMapping("rewards", rewards);
    AddMapping("chooseGuiltyDrawMode", chooseGuiltyDrawMode);
    AddMapping("levelCompleteAdPersistsWhenIgnored", levelCompleteAdPersistsWhenIgnored);
    AddMapping("gpuDrawingBrushSize", gpuDrawingBrushSize);
    AddMapping("gpuDrawingEraserSize", gpuDrawingEraserSize);
    AddMapping("ftueDrawTimeStageOne", ftueDrawTimeStageOne);
    AddMapping("ftueDrawTimeStageTwo", ftueDrawTimeStageTwo);
    AddMapping("forcedFTUE", forcedFTUE);
}

}  // namespace VNGameSettings::GameSettings
