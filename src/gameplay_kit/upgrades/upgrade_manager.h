#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"
#include "gameplay_kit/upgrades/upgrade_data.h"
#include "settings/document/game_settings.h"

namespace VNGameplay {

/// The registry of named upgrades and their saved levels. Asking about a name that is not registered, or registering
/// one twice, throws std::invalid_argument and changes nothing.
class UpgradeManager : public VNCore::Utils::MonoSingleton<UpgradeManager> {
public:
    using Name = const std::string&;
    using Settings = VNGameSettings::GameSettings::GameSettings::UpgradeSettings;
    using ButtonSettings = VNGameSettings::GameSettings::GameSettings::VideoRewardButtonSettings;

    /// In seconds.
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    /// As a level argument: the upgrade's own.
    static constexpr int CURRENT_LEVEL = -1;

    using StringDelegate = engine::Event<Name>;
    using BasicDelegate = engine::Event<>;

    static inline StringDelegate UpgradeUpgraded;
    static constexpr engine::Sender SendUpgradeUpgraded{UpgradeUpgraded};
    static inline BasicDelegate Configured;
    static constexpr engine::Sender SendUpgradesConfigured{Configured};

    void Register(Name name, UpgradeData data, int defaultLevel);
    /// A record without its cost or value section is refused like a second registration.
    void Register(Name name, const Settings& settings, int defaultLevel);
    /// Replaces the definition and keeps the level. A record without its cost or value section changes nothing.
    void UpdateUpgrade(Name name, const Settings& settings);
    bool IsRegistered(Name name) const { return m_upgrades.contains(name); }
    void Configure(bool useLocalisedStrings);
    bool IsConfigured() const { return m_initialised; }
    bool Localised() const { return m_useLocalisedStrings; }

    /// Registers the upgrade whose value is what a minute away earns. The settings bring their own bounds on the time
    /// away; without `buttonSettings` no video is offered.
    void RegisterOfflineEarnings(Name name, UpgradeData data, int defaultLevel);
    void RegisterOfflineEarnings(Name name, const Settings& settings,
                                 std::shared_ptr<const ButtonSettings> buttonSettings, int defaultLevel);
    /// Opens the earnings' pop-up if the player was away for long enough. Configure and every resume do so.
    void CheckOfflineEarnings() const;
    void ResetOfflineTime() const;

    int GetLevel(Name name) const { return Find(name).level; }
    bool IsAtLevelCap(Name name) const { return Definition(name).IsAtLevelCap(GetLevel(name)); }
    std::int64_t GetCost(Name name, int level = CURRENT_LEVEL) const;
    /// The capped value, less what has decayed.
    float GetValue(Name name, int level = CURRENT_LEVEL) const;
    std::string GetName(Name name) const { return Definition(name).GetName(); }
    std::string GetCostFormatted(Name name, int level, std::string_view numericFormat) const;
    std::string GetValueFormatted(Name name, int level = CURRENT_LEVEL) const;

    /// Raises the level by one. Payment and the cap are the caller's concern.
    void Upgrade(Name name, bool videoReward);
    void TryDecay(Name name);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(Name type);

    void SetUpgradeHintActive(Name name, bool active) { Find(name).hintActive = active; }
    bool AreAllHintsActive() const;

    int GetOrder(Name name) const { return Definition(name).GetOrder(); }
    bool GetFreeUpgradeAfterUpgrading(Name name) const { return Definition(name).GetFreeUpgradeAfterUpgrading(); }
    int GetFreeUpgradeAfterUpgradingChance(Name name) const { return Rules(name).freeUpgradeAfterUpgradingChance; }
    std::string GetCostAdLocation(Name name) const { return Rules(name).videoRewardAdLocation; }
    bool GetAdPersists(Name name) const { return Rules(name).adPersistsWhenIgnored; }
    bool GetForceUpdateOnHint(Name name) const { return Rules(name).forceUpgradeOnHint; }
    int GetGamesPlayedThisBootForVideoReward(Name name) const {
        return Rules(name).gamesPlayedThisBootBeforeAdsOffered;
    }
    int GetCantAffordVideoRewardTarget(Name name) const {
        return Rules(name).numberOfUpgradesUnaffordableBeforeFreeOffer;
    }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(Name name) const {
        return Rules(name).attemptsWhilstAvailableBeforeUpgradeHint;
    }

private:
    struct Entry {
        UpgradeData data;
        int level = 0;
        bool hintActive = false;
    };

    struct OfflineEarnings {
        std::string upgrade;
        int minTimeAway;
        int maxTimeAway;
        std::shared_ptr<const ButtonSettings> buttonSettings;
    };

    void OnApplicationPause(bool paused) override;
    const Entry& Find(Name name) const;
    Entry& Find(Name name);
    const UpgradeData& Definition(Name name) const { return Find(name).data; }
    const UpgradeCost& Rules(Name name) const { return Definition(name).GetUpgradeCostObject(); }
    int LevelOrCurrent(Name name, int level) const { return level < 0 ? GetLevel(name) : level; }

    std::map<std::string, Entry> m_upgrades;
    std::optional<OfflineEarnings> m_offlineEarnings;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;
    std::string m_lastUpgrade;
};

}  // namespace VNGameplay
