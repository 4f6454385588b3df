/*
 * Keeps the named upgrades in one map and answers questions about them by joining an upgrade's
 * definition with its level. Registration reads the saved level into the entry; from then on the
 * entry is what gets asked, and Upgrade writes each rise both there and to storage. The amount
 * decayed is not held in the entry but read from storage whenever it is needed. Nearly all calls
 * pass through Find, so a name must be registered before it is priced, valued or upgraded.
 */
#include "gameplay_kit/upgrades/upgrade_manager.h"

#include <stdexcept>

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/player_schemas.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "settings/document/upgrade_sections.h"

using namespace engine;
using namespace VNAnalytics::Analytics;

namespace VNGameplay {

PARADE_COMPONENT(UpgradeManager);

namespace {

// Both are used together with the upgrade's name, giving each upgrade its own saved entry.
// Changing either text would lose touch with what players have saved.
constexpr auto LEVEL_KEY = "upgrade_manager_upgrade";
constexpr auto DECAY_KEY = "upgrade_decay";

// Gives nothing when the cost or the value section is absent. Register turns that into an
// exception, UpdateUpgrade into no change. The manual tables stay empty, so such an upgrade
// follows one of the computed curves.
std::optional<UpgradeData> FromSettings(const UpgradeManager::Settings& settings) {
    if (!settings.cost || !settings.value) return std::nullopt;

    UpgradeData data;
    const auto& cost = *settings.cost;
    data.SetUpgradeCostObject({
        .exponential = cost.exponential,
        .quadratic = cost.quadratic,
        .initialValue = cost.initialValue,
        .increaseValue = cost.increaseValue,
        .numberOfUpgradesUnaffordableBeforeFreeOffer = cost.numberOfUpgradesUnaffordableBeforeFreeOffer,
        .videoRewardAdLocation = cost.videoRewardAdLocation,
        .adPersistsWhenIgnored = cost.adPersistsWhenIgnored,
        .gamesPlayedThisBootBeforeAdsOffered = cost.gamesPlayedThisBootBeforeAdsOffered,
        .attemptsWhilstAvailableBeforeUpgradeHint = cost.attemptsWhilstAvailableBeforeUpgradeHint,
        .freeUpgradeAfterUpgradingChance = cost.freeUpgradeAfterUpgradingChance,
        .forceUpgradeOnHint = cost.forceUpgradeOnHint,
        .manualEntry = {},
    });
    const auto& value = *settings.value;
    // Filled by position, as are the cap and the decay below, so the order must match the struct's
    // fields. Two swapped neighbours of one type would still compile.
    data.SetUpgradeValueObject({value.exponential, value.quadratic, value.initialValue, value.increaseValue, {}});
    // A missing section keeps the defaults: no cap here, and no decay below.
    if (const auto& cap = settings.levelCapSettings) {
        data.SetUpgradeLevelCapObject({cap->isCapped, cap->cappedInternal, cap->maxLevel});
    }
    if (const auto& decay = settings.decaySettings) {
        data.SetDecaySettings(UpgradeDecayData{decay->minValue, decay->maxValue, decay->enabled, decay->decay});
    }
    data.SetName(settings.upgradeName);
    data.SetCostFormatString(settings.costFormat);
    data.SetBenefitFormatString(settings.benefitFormat);
    data.SetOrder(settings.order);
    data.SetFreeUpgradeAfterUpgrading(settings.freeUpgradeAfterUpgrading);
    return data;
}

// Expects the price paid and the level reached, so `cost` belongs to the level before `newLevel`.
void ReportUpgrade(const std::string& name, std::int64_t cost, int newLevel, bool videoReward) {
    auto& analytics = *VNCore::Arbor::Analytics();
    const std::string item = ToLower(name);

    ProgressionSchema progression(item);
    progression.SetDescription(videoReward ? "reward" : "free");
    progression.SetValue(newLevel);
    analytics.AddEvent(progression);
    if (videoReward) {
        analytics.AddEvent(PlayerInteractionSchema(item, PlayerInteractionSchema::InteractionAction::ACCEPT, 0));
    }
    // Only this event has the dots replaced: "Shop.Speed" goes out as "shop.speed" above and as
    // "shop_speed" here.
    analytics.SendEvent(Events::UPGRADE_PRESSED, {{Params::UPGRADE_ID, ReplaceAll(item, ".", "_")},
                                                  {Params::UPGRADE_COST, cost},
                                                  {Params::UPGRADE_LEVEL, newLevel},
                                                  {Params::REWARD_USED, videoReward}});
}

[[noreturn]] void Refuse(const std::string& name, const std::string& why) {
    throw std::invalid_argument("the upgrade \"" + name + "\" " + why);
}

}  // namespace

void UpgradeManager::Register(Name name, UpgradeData data, int defaultLevel) {
    // Checked first because emplace would silently keep the old entry on a duplicate.
    if (IsRegistered(name)) Refuse(name, "is already registered");
    m_upgrades.emplace(name, Entry{std::move(data), Vornel::GetInt(LEVEL_KEY, defaultLevel, name)});
}

void UpgradeManager::Register(Name name, const Settings& settings, int defaultLevel) {
    std::optional<UpgradeData> data = FromSettings(settings);
    if (!data) Refuse(name, "lacks its cost or its value");
    // Passing an UpgradeData picks the other overload, which also makes the check for duplicates.
    Register(name, std::move(*data), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(Name name, const Settings& settings) {
    // Looked up before the record is examined, so an unknown name throws even when the record is
    // incomplete.
    Entry& upgrade = Find(name);
    if (std::optional<UpgradeData> data = FromSettings(settings)) upgrade.data = std::move(*data);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    // Both flags are set before the pop-up and the event, so code that either one sets off finds
    // the manager configured. Offline earnings have to be registered by now to be checked here.
    m_initialised = true;
    m_useLocalisedStrings = useLocalisedStrings;
    CheckOfflineEarnings();
    SendUpgradesConfigured();
}

std::int64_t UpgradeManager::GetCost(Name name, int level) const {
    return Definition(name).GetCost(LevelOrCurrent(name, level));
}

float UpgradeManager::GetValue(Name name, int level) const {
    const UpgradeData& data = Definition(name);
    const float value = data.GetValue(LevelOrCurrent(name, level), true);
    if (!data.CanDecay()) return value;
    // The decay belongs to the upgrade and not to a level, so the same amount comes off whichever
    // level is asked about.
    const float decayed = value - Vornel::GetFloat(DECAY_KEY, 0, name);
    // The minimum is tested first and so wins if the bounds are crossed, where std::clamp would be
    // undefined. With bounds 4 and 10, a value of 12 gives 10 even with nothing decayed, and 12
    // less 9 gives 4.
    return decayed < data.GetDecayMin() ? data.GetDecayMin() : std::min(decayed, data.GetDecayMax());
}

std::string UpgradeManager::GetCostFormatted(Name name, int level, std::string_view numericFormat) const {
    return Definition(name).GetCostFormatted(LevelOrCurrent(name, level), numericFormat);
}

std::string UpgradeManager::GetValueFormatted(Name name, int level) const {
    return Definition(name).GetValueFormatted(LevelOrCurrent(name, level));
}

void UpgradeManager::Upgrade(Name name, bool videoReward) {
    // Taken before the level rises: going from 3 to 4 costs what level 3 asks, and afterwards
    // GetCost would give the price of the step to 5.
    const std::int64_t cost = GetCost(name);
    const int newLevel = SaturatingAdd(GetLevel(name), 1);
    // Stored before the event is sent, so that a listener asking for the level gets the new one.
    Find(name).level = newLevel;
    Vornel::SetInt(LEVEL_KEY, newLevel, name);
    // A purchase is on disk when it is made, as a solved case is.
    Vornel::Save();
    SendUpgradeUpgraded(name);
    ReportUpgrade(name, cost, newLevel, videoReward);
    m_lastUpgrade = name;
}

void UpgradeManager::TryDecay(Name name) {
    const UpgradeData& data = Definition(name);
    if (!data.CanDecay()) return;
    const float decay = Vornel::GetFloat(DECAY_KEY, 0, name);
    // Stops once the value is at the minimum, but the last step may go past it. From 10 with a
    // minimum of 4 and steps of 4, the stored decay becomes 4, then 8, and then stays; GetValue
    // lifts the resulting 2 back to 4.
    if (data.GetValue(GetLevel(name), true) - decay <= data.GetDecayMin()) return;
    Vornel::SetFloat(DECAY_KEY, decay + data.GetDecayValue(), name);
    Vornel::Save();
}

void UpgradeManager::LastUpgradePurchasedForVideo(Name type) {
    // Clears the memory only if no other upgrade has been bought since.
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}

bool UpgradeManager::AreAllHintsActive() const {
    // True as well when nothing is registered.
    return std::ranges::all_of(m_upgrades, [](const auto& named) { return named.second.hintActive; });
}

const UpgradeManager::Entry& UpgradeManager::Find(Name name) const {
    if (!IsRegistered(name)) Refuse(name, "is not registered");
    return m_upgrades.at(name);
}

UpgradeManager::Entry& UpgradeManager::Find(Name name) {
    // The cast is sound because this overload runs only on a manager that is not const. Without
    // as_const it would call itself forever.
    return const_cast<Entry&>(std::as_const(*this).Find(name));
}

}  // namespace VNGameplay
