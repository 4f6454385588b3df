/*
 * Ties the fields of the office upgrades and the video reward buttons to their document keys.
 * Upgrades leads to the upgrade settings, which in turn hold the cost, value, level cap and decay
 * parts, each with mappings of its own. Counts, waits, times away and the chance are limited,
 * while the numbers that shape the cost, value and decay are passed on without a limit.
 */
#include "settings/document/upgrade_sections.h"

namespace VNGameSettings::GameSettings {

void GameSettings::UpgradeSettings::AddMappings() const {
    AddMapping("costFormat", costFormat);
    AddMapping("benefitFormat", benefitFormat);
    AddMapping("upgradeName", upgradeName);
    AddMapping("cost", cost);
    AddMapping("value", value);
    AddMapping("levelCapSettings", levelCapSettings);
    // The two times away are limited separately and not against each other, so nothing here
    // ensures that the minimum is below the maximum.
    AddMapping("minTimeAway", minTimeAway, Within::LIFETIME);
    AddMapping("maxTimeAway", maxTimeAway, Within::LIFETIME);
    AddMapping("freeUpgradeAfterUpgrading", freeUpgradeAfterUpgrading);
    AddMapping("order", order);
    AddMapping("decaySettings", decaySettings);
}

void GameSettings::UpgradeSettings::Cost::AddMappings() const {
    // Cost and Value use the same four keys for their curves. They stay apart because each is a
    // nested object of its own in the document.
    AddMapping("exponential", exponential);
    AddMapping("quadratic", quadratic);
    AddMapping("initialValue", initialValue);
    AddMapping("increaseValue", increaseValue);
    // -1 means that the free offer never comes, and 0 is an ordinary count. Anything lower, such
    // as -5, is raised to -1 and so also means never; plain COUNT would turn it into 0.
    AddMapping("numberOfUpgradesUnaffordableBeforeFreeOffer", numberOfUpgradesUnaffordableBeforeFreeOffer,
               Within::COUNT_OR_NEVER);
    AddMapping("videoRewardAdLocation", videoRewardAdLocation);
    AddMapping("gamesPlayedThisBootBeforeAdsOffered", gamesPlayedThisBootBeforeAdsOffered, Within::COUNT);
    AddMapping("adPersistsWhenIgnored", adPersistsWhenIgnored);
    // The same rule holds for the hint: -1 switches it off, so this limit must not be swapped for
    // COUNT.
    AddMapping("attemptsWhilstAvailableBeforeUpgradeHint", attemptsWhilstAvailableBeforeUpgradeHint,
               Within::COUNT_OR_NEVER);
    AddMapping("forceUpgradeOnHint", forceUpgradeOnHint);
    // A whole percentage scale, not a fraction: 25 stands for one in four, and 150 is cut to 100.
    AddMapping("freeUpgradeAfterUpgradingChance", freeUpgradeAfterUpgradingChance, Within::PERCENTAGE);
}

void GameSettings::UpgradeSettings::Value::AddMappings() const {
    AddMapping("exponential", exponential);
    AddMapping("quadratic", quadratic);
    AddMapping("initialValue", initialValue);
    AddMapping("increaseValue", increaseValue);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings() const {
    AddMapping("isCapped", isCapped);
    AddMapping("cappedInternal", cappedInternal);
    // A cap of 25000 becomes 10000, the highest that COUNT allows.
    AddMapping("maxLevel", maxLevel, Within::COUNT);
}

void GameSettings::UpgradeSettings::DecaySettings::AddMappings() const {
    // No limit applies to these numbers, and the order of minimum and maximum is not checked here
    // either.
    AddMapping("minValue", minValue);
    AddMapping("maxValue", maxValue);
    AddMapping("decay", decay);
    AddMapping("enabled", enabled);
}

void GameSettings::Upgrades::AddMappings() const {
    AddMapping("officeUpgradeSettings", officeUpgradeSettings);
}

void GameSettings::VideoRewardButtonSettings::AddMappings() const {
    AddMapping("adLocationDouble", adLocationDouble);
    AddMapping("adLocationTriple", adLocationTriple);
    AddMapping("earningsType", earningsType);
    // Limited to 10000, so that the count of ignored doubles can still reach it.
    AddMapping("ignoreDoubleTargetShowTriple", ignoreDoubleTargetShowTriple, Within::COUNT);
    // Both button delays are cut to 30 seconds, so a wrong document cannot keep the player from
    // collecting for longer.
    AddMapping("collectButtonDelayTime", collectButtonDelayTime, Within::PLAYER_WAIT);
    AddMapping("doubleTripleButtonDelayTime", doubleTripleButtonDelayTime, Within::PLAYER_WAIT);
    AddMapping("resetDoubleIgnoreCount", resetDoubleIgnoreCount);
}

}  // namespace VNGameSettings::GameSettings
