#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace VNGameplay {

/// What each level costs, and when the button offers one for a video. The first that applies wins: a manual table,
/// exponential, quadratic, linear.
struct UpgradeCost {
    static void Describe(engine::TypeBuilder<UpgradeCost>& type);

    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0;
    /// Negative for never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    /// Empty for no video offers at all.
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1 for never.
    int attemptsWhilstAvailableBeforeUpgradeHint = 0;
    /// In percent.
    int freeUpgradeAfterUpgradingChance = 0;
    bool forceUpgradeOnHint = false;
    std::vector<float> manualEntry;
};

/// What each level is worth, by the same kinds of curve as the cost.
struct UpgradeValue {
    static void Describe(engine::TypeBuilder<UpgradeValue>& type);

    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0;
    float increaseValue = 0;
    std::vector<float> manualEntry;
};

struct UpgradeLevelCap {
    static void Describe(engine::TypeBuilder<UpgradeLevelCap>& type);

    bool isCapped = false;
    /// The cap only freezes the value; the level goes on rising.
    bool cappedInternal = false;
    int maxLevel = 0;
};

struct UpgradeDecayData {
    static void Describe(engine::TypeBuilder<UpgradeDecayData>& type);

    float minValue = 0;
    float maxValue = 0;
    bool enabled = false;
    /// What one step takes off the value.
    float decay = 0;
};

/// The definition of one upgrade: a designer's asset, or built from the remote settings. The name and the two formats
/// are localisation keys while the UpgradeManager is configured so.
class UpgradeData {
public:
    static void Describe(engine::TypeBuilder<UpgradeData>& type);

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap cap) { m_levelCap = cap; }
    void SetDecaySettings(std::optional<UpgradeDecayData> decay) { m_decayData = decay; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetFreeUpgradeAfterUpgrading(bool offered) { m_freeUpgradeAfterUpgrading = offered; }
    void SetOrder(int order) { m_order = order; }

    const UpgradeCost& GetUpgradeCostObject() const { return m_cost; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    int GetOrder() const { return m_order; }

    bool CanDecay() const { return m_decayData && m_decayData->enabled; }
    float GetDecayMin() const { return m_decayData ? m_decayData->minValue : 0; }
    float GetDecayMax() const { return m_decayData ? m_decayData->maxValue : 0; }
    float GetDecayValue() const { return m_decayData ? m_decayData->decay : 0; }

    bool IsAtLevelCap(int level) const;
    /// The price of going from `level` to the next. Never below zero.
    std::int64_t GetCost(int level) const;
    float GetValue(int level, bool capped) const;

    std::string GetName() const;
    /// `numericFormat` as for FormatNumber.
    std::string GetCostFormatted(int level, std::string_view numericFormat) const;
    std::string GetValueFormatted(int level) const;

private:
    std::string m_costFormat = "${0}";
    std::string m_benefitFormat = "{0}s";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    std::optional<UpgradeDecayData> m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    /// The button's place among its siblings; negative leaves it where it is.
    int m_order = -1;
};

}  // namespace VNGameplay
