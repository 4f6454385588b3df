#include "gameplay_kit/upgrades/upgrade_data.h"

#include "core/vornel.h"
#include "engine/assets/reflection.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "gameplay_kit/helpers/number_format.h"
#include "gameplay_kit/upgrades/upgrade_manager.h"

using namespace engine;

namespace VNGameplay {

namespace {

/// For an UpgradeCost or an UpgradeValue. Empty when the curve is linear, where the two differ.
template <class Curve>
std::optional<float> NonLinear(const Curve& curve, int level) {
    const auto initial = static_cast<float>(curve.initialValue);
    if (!curve.manualEntry.empty()) {
        const int last = static_cast<int>(curve.manualEntry.size()) - 1;
        return curve.manualEntry[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }
    if (curve.exponential) return initial * std::pow(curve.increaseValue, static_cast<float>(level));
    if (curve.quadratic) return initial + curve.increaseValue * static_cast<float>(std::int64_t{level} * level);
    return std::nullopt;
}

std::string TextOf(const std::string& textOrKey) {
    return UpgradeManager::Instance().Localised() ? Vornel::GetLocalisedText(textOrKey) : textOrKey;
}

template <class Curve>
TypeBuilder<Curve>& DescribeCurve(TypeBuilder<Curve>& type) {
    return type.Field("exponential", &Curve::exponential)
        .Field("quadratic", &Curve::quadratic)
        .Field("initialValue", &Curve::initialValue)
        .Field("increaseValue", &Curve::increaseValue)
        .Field("manualEntry", &Curve::manualEntry);
}

}  // namespace

void UpgradeCost::Describe(TypeBuilder<UpgradeCost>& type) {
    DescribeCurve(type)
        .Field("numberOfUpgradesUnaffordableBeforeFreeOffer", &UpgradeCost::numberOfUpgradesUnaffordableBeforeFreeOffer)
        .Field("videoRewardAdLocation", &UpgradeCost::videoRewardAdLocation)
        .Field("adPersistsWhenIgnored", &UpgradeCost::adPersistsWhenIgnored)
        .Field("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered)
        .Field("attemptsWhilstAvailableBeforeUpgradeHint", &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint)
        .Field("freeUpgradeAfterUpgradingChance", &UpgradeCost::freeUpgradeAfterUpgradingChance)
        .Field("forceUpgradeOnHint", &UpgradeCost::forceUpgradeOnHint);
}

void UpgradeValue::Describe(TypeBuilder<UpgradeValue>& type) {
    DescribeCurve(type);
}

void UpgradeLevelCap::Describe(TypeBuilder<UpgradeLevelCap>& type) {
    type.Field("isCapped", &UpgradeLevelCap::isCapped)
        .Field("cappedInternal", &UpgradeLevelCap::cappedInternal)
        .Field("maxLevel", &UpgradeLevelCap::maxLevel);
}

void UpgradeDecayData::Describe(TypeBuilder<UpgradeDecayData>& type) {
    type.Field("minValue", &UpgradeDecayData::minValue)
        .Field("maxValue", &UpgradeDecayData::maxValue)
        .Field("enabled", &UpgradeDecayData::enabled)
        .Field("decay", &UpgradeDecayData::decay);
}

void UpgradeData::Describe(TypeBuilder<UpgradeData>& type) {
    type.Field("costFormat", &UpgradeData::m_costFormat)
        .Field("benefitFormat", &UpgradeData::m_benefitFormat)
        .Field("name", &UpgradeData::m_name)
        .Field("cost", &UpgradeData::m_cost)
        .Field("value", &UpgradeData::m_value)
        .Field("levelCap", &UpgradeData::m_levelCap)
        .Field("decayData", &UpgradeData::m_decayData)
        .Field("freeUpgradeAfterUpgrading", &UpgradeData::m_freeUpgradeAfterUpgrading)
        .Field("order", &UpgradeData::m_order);
}

bool UpgradeData::IsAtLevelCap(int level) const {
    return m_levelCap.isCapped && !m_levelCap.cappedInternal && level >= m_levelCap.maxLevel;
}

std::int64_t UpgradeData::GetCost(int level) const {
    std::int64_t cost = 0;
    if (const std::optional<float> curved = NonLinear(m_cost, level)) {
        cost = SaturatingCast<std::int64_t>(*curved);
    } else {
        const auto step = SaturatingCast<std::int64_t>(std::nearbyint(m_cost.increaseValue));
        cost = SaturatingAdd(m_cost.initialValue, SaturatingMultiply(step, level));
    }
    return std::max<std::int64_t>(cost, 0);
}

float UpgradeData::GetValue(int level, bool capped) const {
    constexpr float LARGEST = std::numeric_limits<float>::max();

    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) level = std::min(level, m_levelCap.maxLevel);
    const float linear = m_value.initialValue + m_value.increaseValue * static_cast<float>(level);
    const float value = NonLinear(m_value, level).value_or(linear);
    return std::isnan(value) ? 0 : std::clamp(value, -LARGEST, LARGEST);
}

std::string UpgradeData::GetName() const {
    return TextOf(m_name);
}

std::string UpgradeData::GetCostFormatted(int level, std::string_view numericFormat) const {
    return FormatPattern(TextOf(m_costFormat), {FormatNumber(GetCost(level), numericFormat)});
}

std::string UpgradeData::GetValueFormatted(int level) const {
    return FormatPattern(TextOf(m_benefitFormat), {FormatReal(GetValue(level, false))});
}

}  // namespace VNGameplay
