/*
 * Ties the fields that tune cases, rewards and unlocks to their document keys and limits most of
 * the numbers. GameplaySettings is the root: it maps three nested sections itself and then leaves
 * the game's own keys, among them the parole list and the rewards, to GameplayAddMappings. The
 * limits are part of the game's promises to the player: waits end within 30 seconds, and payouts
 * cannot be negative.
 */
#include "settings/document/gameplay_sections.h"

namespace VNGameSettings::GameSettings {

void ParoleLevelSequence::AddMappings() const {
    AddMapping("paroleLevelID", paroleLevelID);
    AddMapping("paroleIsGuilty", paroleIsGuilty);
}

void RewardSettings::AddMappings() const {
    AddMapping("startingReward", startingReward, Within::AMOUNT);
    // The key ends in Percentage and the member in Percent; renaming the key to match would cut
    // the field off from the document.
    AddMapping("paroleRewardPercentage", paroleRewardPercent, Within::PERCENTAGE);
    // With a startingReward of 100 and a scalingReward of 20, level 5 pays 200. As neither can be
    // below 0, a later level never pays less than an earlier one.
    AddMapping("scalingReward", scalingReward, Within::AMOUNT);
}

void GameSettings::PrizeBoxSettings::AddMappings() const {
    AddMapping("giveKeyEveryX", giveKeyEveryX, Within::COUNT);
    AddMapping("prizeOrder", prizeOrder, Within::AMOUNT);
    // Whole numbers here, while CosmeticSettings has a list of client ids in text form under the
    // same key. The two lists are not interchangeable.
    AddMapping("cosmeticUnlockOrder", cosmeticUnlockOrder);
    AddMapping("adLocation", adLocation);
    AddMapping("timeBeforeNoThanksAppears", timeBeforeNoThanksAppears, Within::PLAYER_WAIT);
    AddMapping("forceCosmeticAfterX", forceCosmeticAfterX, Within::COUNT);
    AddMapping("repeatLastXPrizeOrder", repeatLastXPrizeOrder, Within::COUNT);
    AddMapping("enabled", enabled);
    AddMapping("repeatLastCosmeticUnlockOrder", repeatLastCosmeticUnlockOrder, Within::COUNT);
    AddMapping("prizeOrderScalar", prizeOrderScalar, Within::MULTIPLIER);
}

void GameSettings::CosmeticSettings::AddMappings() const {
    AddMapping("cosmeticUnlockOrder", cosmeticUnlockOrder);
    // COUNT lets 0 through, so code that divides by this number has to rule out 0 first.
    AddMapping("unlockEveryLevel", unlockEveryLevel, Within::COUNT);
    AddMapping("timeBeforeMissOutShown", timeBeforeMissOutShown, Within::PLAYER_WAIT);
}

void GameSettings::ProgressRewardSettings::AddMappings() const {
    AddMapping("progressTowardsRewardDefault", progressTowardsRewardDefault, Within::PERCENTAGE);
    // The limit of 0 to 100 is the same as for the default above, so an override cannot go past a
    // full bar.
    AddMapping("progressTowardsRewardOverride", progressTowardsRewardOverride, Within::PERCENTAGE);
    AddMapping("fillLerpTime", fillLerpTime, Within::PLAYER_WAIT);
    AddMapping("isEnabled", isEnabled);
    AddMapping("useRewardAd", useRewardAd);
    AddMapping("adLocation", adLocation);
    AddMapping("timeBeforeNoThanksShown", timeBeforeNoThanksShown, Within::PLAYER_WAIT);
    AddMapping("stillLockedContinueTime", stillLockedContinueTime, Within::PLAYER_WAIT);
}

void GameSettings::GameplaySettings::AddMappings() const {
    AddMapping("showNoAds", showNoAds);
    AddMapping("prizeBoxSettings", prizeBoxSettings);
    AddMapping("cosmeticSettings", cosmeticSettings);
    AddMapping("progressRewardSettings", progressRewardSettings);
    // Without this call the keys of the private method would not be mapped, and their fields would
    // keep the defaults.
    GameplayAddMappings();
}

void GameSettings::GameplaySettings::GameplayAddMappings() const {
    AddMapping("difficultyLoop", difficultyLoop, Within::COUNT);
    // The limit still allows 0, and 0 is also the default when the key is absent.
    // SpecialCaseCoinMultiplier() turns it into 1, so a document value of 0 reads as 1 there and
    // 250 reads as 100.
    AddMapping("specialCaseCoinMultiplier", specialCaseCoinMultiplier, Within::MULTIPLIER);
    AddMapping("lineThickness", lineThickness, Within::COUNT);
    AddMapping("doublesIgnoredBeforeTriple", doublesIgnoredBeforeTriple, Within::COUNT);
    AddMapping("pickAgain", pickAgain);
    // In milliseconds like the waits below, although this one is a float and they are 64-bit
    // integers.
    AddMapping("officeUpgradeNoThanksDelay", officeUpgradeNoThanksDelay, Within::PLAYER_WAIT);
    AddMapping("timeBeforeNextButtonPulse", timeBeforeNextButtonPulse, Within::PLAYER_WAIT);
    AddMapping("timeBeforeNoThanksShown", timeBeforeNoThanksShown, Within::PLAYER_WAIT);
    AddMapping("timeBeforeCollectShown", timeBeforeCollectShown, Within::PLAYER_WAIT);
    // The key says settings, but it fills the list of hearings, one entry for each object in the
    // document's list.
    AddMapping("paroleSettings", paroleLevelSequence);
    AddMapping("rewards", rewards);
    AddMapping("chooseGuiltyDrawMode", chooseGuiltyDrawMode);
    AddMapping("levelCompleteAdPersistsWhenIgnored", levelCompleteAdPersistsWhenIgnored);
    // On a pad 400 wide, 0.05 means a radius of 20. A document value of 1.5 is cut to 1, the full
    // width.
    AddMapping("gpuDrawingBrushSize", gpuDrawingBrushSize, Within::FRACTION);
    AddMapping("gpuDrawingEraserSize", gpuDrawingEraserSize, Within::FRACTION);
    AddMapping("ftueDrawTimeStageOne", ftueDrawTimeStageOne, Within::PLAYER_WAIT);
    AddMapping("ftueDrawTimeStageTwo", ftueDrawTimeStageTwo, Within::PLAYER_WAIT);
    AddMapping("forcedFTUE", forcedFTUE);
}

}  // namespace VNGameSettings::GameSettings
