/*
 * Gives readers a section of the settings without null checks. Current and Default replace a
 * missing access object or document with a blank one, and the named readers pass a path of members
 * to Get, which tries the current document, then the default.
 */
#include "settings/sections.h"

#include "settings/game_settings_access.h"

namespace VNGameSettings::Sections {

using VNCore::Arbor;

namespace {

std::shared_ptr<const Document> OrBlank(std::shared_ptr<const Document> document) {
    return document ? std::move(document) : std::make_shared<Document>();
}

}  // namespace

std::shared_ptr<const Document> Current() {
    // May start a fetch, as it goes through the manager's read; Default does not.
    return OrBlank(Arbor::GameSettings() ? Arbor::GameSettings()->GetGameSettings() : nullptr);
}

std::shared_ptr<const Document> Default() {
    return OrBlank(Arbor::GameSettings() ? Arbor::GameSettings()->GetDefaultGameSettings() : nullptr);
}

std::shared_ptr<const Document::GameplaySettings> Gameplay() {
    return Get(&Document::gameplaySettings);
}

std::shared_ptr<const GameSettings::RewardSettings> Rewards() {
    // The fallback is for the whole path: if the current gameplay section lacks rewards, only the
    // rewards come from the default document.
    return Get(&Document::gameplaySettings, &Document::GameplaySettings::rewards);
}

std::shared_ptr<const Document::PrizeBoxSettings> PrizeBox() {
    return Get(&Document::gameplaySettings, &Document::GameplaySettings::prizeBoxSettings);
}

std::shared_ptr<const Document::CosmeticSettings> Cosmetics() {
    return Get(&Document::gameplaySettings, &Document::GameplaySettings::cosmeticSettings);
}

std::shared_ptr<const Document::ProgressRewardSettings> ProgressReward() {
    return Get(&Document::gameplaySettings, &Document::GameplaySettings::progressRewardSettings);
}

std::shared_ptr<const Document::UpgradeSettings> OfficeUpgrade() {
    return Get(&Document::upgrades, &Document::Upgrades::officeUpgradeSettings);
}

}  // namespace VNGameSettings::Sections
