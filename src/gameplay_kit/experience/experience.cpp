/*
 * Tracks a level and its experience against a designer's table, and passes changes on to listeners
 * and to saved values. Experience does the arithmetic; ExperienceManager finds or adds one on its
 * own object, restores it in Init if saving is on, and sends events after each gain. Init must
 * have run before the manager's other methods, as they use m_xp unchecked.
 */
#include "gameplay_kit/experience/experience.h"

#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(Experience);
PARADE_COMPONENT(ExperienceManager);

namespace {

constexpr auto LEVEL_KEY = "current_level";
constexpr auto XP_KEY = "current_xp";

}  // namespace

void ExpData::LevelData::Describe(TypeBuilder<LevelData>& type) {
    type.Field("nextLevelXP", &LevelData::nextLevelXP).Field("reward", &LevelData::reward);
}

void ExpData::Describe(TypeBuilder<ExpData>& type) {
    type.Field("levelData", &ExpData::levelData);
}

void Experience::Describe(TypeBuilder<Experience>& type) {
    type.Field("xpData", &Experience::m_xpData).Field("accumulativeXP", &Experience::m_accumulativeXP);
}

void Experience::Init(int level, int currentXP) {
    // The lower bound is applied last, so an empty table, where MaxLevel() - 1 is -1, still gives
    // level 0. With five levels, 9 becomes 4.
    m_level = std::max(std::min(level, MaxLevel() - 1), 0);
    m_currentXP = currentXP;
}

bool Experience::GiveXP(int xp) {
    const int target = Entry(m_level).nextLevelXP;
    m_currentXP = SaturatingAdd(m_currentXP, xp);
    if (m_currentXP < target) return false;
    if (m_level + 1 >= MaxLevel()) {
        m_currentXP = target;
        return false;
    }
    // Without accumulation, 80 plus 50 against a target of 100 leaves 30 for the next level. What
    // exceeds the next target too waits for another call.
    if (!m_accumulativeXP) m_currentXP = SaturatingSubtract(m_currentXP, target);
    ++m_level;
    return true;
}

int Experience::MaxLevel() const {
    return m_xpData ? static_cast<int>(m_xpData->levelData.size()) : 0;
}

float Experience::CurrentXPNormalized() const {
    // Accumulated experience is measured from the previous level's target: with targets 100 and
    // 250, 175 on level 1 gives 75 / 150 = 0.5. On level 0 the entry for -1 is blank, so the start
    // is 0.
    const auto start = static_cast<float>(m_accumulativeXP ? Entry(m_level - 1).nextLevelXP : 0);
    const float way = static_cast<float>(Entry(m_level).nextLevelXP) - start;
    return way != 0 ? (static_cast<float>(m_currentXP) - start) / way : 0;
}

/// Blank outside the table.
ExpData::LevelData Experience::Entry(int level) const {
    if (level < 0 || level >= MaxLevel()) return {};
    return m_xpData->levelData[static_cast<std::size_t>(level)];
}

void ExperienceManager::Describe(TypeBuilder<ExperienceManager>& type) {
    type.Field("saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots);
}

void ExperienceManager::Init() {
    m_xp = Object().GetComponent<Experience>();
    if (!m_xp) m_xp = &Object().AddComponent<Experience>();
    if (m_saveBetweenBoots) m_xp->Init(Vornel::GetInt(LEVEL_KEY, 0), Vornel::GetInt(XP_KEY, 0));
}

void ExperienceManager::GiveXP(int xp) {
    if (m_xp->GiveXP(xp)) {
        // LevelUp goes out before XPChanged, and both after the state has changed, so listeners
        // that ask the manager already see the new level.
        SendLevelUpEvent(Level(), m_xp->GetReward(Level()));
        if (m_saveBetweenBoots) Vornel::SetInt(LEVEL_KEY, Level());
    }
    SendXPChangedEvent(CurrentXPNormalized());
    if (m_saveBetweenBoots) Vornel::SetInt(XP_KEY, CurrentXP());
}

}  // namespace VNGameplay
