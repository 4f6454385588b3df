/*
 * Holds the catalogue of cases and settles which are offered, which is being played and which
 * count as solved. ServerLevelData fills it; unsolved cases then wait in pools by difficulty, and
 * DoLevelChoice moves them from there to the choices, easiest first. CompleteCurrentLevel returns
 * the unplayed choices to the pools, marks the solved case and chooses again. The completed marks
 * and the prisoner list are stored apart, so a new pass clears marks without freeing anyone.
 */
#include "game/levels/level_manager.h"

#include <algorithm>
#include <limits>

#include "core/utils/time_utils.h"
#include "core/vornel.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/levels/level_data.h"
#include "game/levels/server_level_data.h"
#include "gameplay_kit/progress/game_progress_manager.h"
#include "settings/sections.h"

using namespace engine;
using VNGameplay::GameProgressManager;
namespace Sections = VNGameSettings::Sections;

namespace {

// No difficulty lies below this, so Reset with it leaves no case out of the pass.
constexpr int EVERY_DIFFICULTY = std::numeric_limits<int>::min();

void MarkCompleted(const LevelData& level) {
    Vornel::SetBool(BucketGameplay::LEVEL_COMPLETED, true, level.name);
}

bool IsMarkedCompleted(const LevelData& level) {
    return Vornel::GetBool(BucketGameplay::LEVEL_COMPLETED, false, level.name);
}

}  // namespace

PARADE_COMPONENT(LevelManager);

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::Init() {
    m_serverData = std::make_unique<ServerLevelData>(*this);
}

void LevelManager::OnStart() {
    m_serverData->FetchLevels();
}

LevelManager::Level LevelManager::Load(const std::string& name) {
    return Resources::Load<LevelData>("LevelData/" + name);
}

// UseBuiltInLevels goes through ClearData, AddLevel and DataPopulated, so a call can replace the
// pools and the choices as well as the list.
void LevelManager::RequireCatalogue() {
    if (m_allLevels.empty()) m_serverData->UseBuiltInLevels();
}

void LevelManager::ClearData() {
    m_allLevels.clear();
    m_levelPool.clear();
}

// Skips a name that has no LevelData and one that is already listed, so the first difficulty given
// for a case stands. The difficulty is set before the case is pooled, because RedaddLevel reads it
// as the pool's key.
void LevelManager::AddLevel(const std::string& name, int difficulty) {
    const Level level = Load(name);
    if (!level || SearchByName(level->name)) return;
    level->SetDifficulty(difficulty);
    AddLevel(level);
}

void LevelManager::AddLevel(const Level& level) {
    m_allLevels.push_back(level);
    // The case being played stays in the catalogue but out of the pools, so it is not offered
    // again meanwhile.
    if (!IsMarkedCompleted(*level) && level != m_currentLevel) RedaddLevel(level);
}

void LevelManager::RedaddLevel(const Level& level) {
    m_levelPool[level->Difficulty()].push_back(level);
}

void LevelManager::DataPopulated() {
    // At level 0 nothing is offered yet, and the pools stay full for ChooseInitialLevel to take
    // from.
    if (GameProgressManager::CurrentLevel() == 0) return;
    DoLevelChoice();
    LoadCompletedLevels();
}

void LevelManager::DoLevelChoice() {
    if (TryFillChoices()) return;
    // A pass is over only once every case of it is solved: until then the few that are left come first, and the files
    // that they leave empty show the cases that the next pass begins with.
    if (!m_levelChoices.Levels().empty()) {
        FillChoicesFromTheNextPass();
        return;
    }
    // Reached only with no unsolved case left. With one or two left, the branch above tops them up
    // to three instead.
    Reset(Sections::Gameplay()->difficultyLoop);
    if (TryFillChoices()) return;

    // Too few cases are hard enough to loop over. If even all of them are too few, those are the choice.
    Reset(EVERY_DIFFICULTY);
    TryFillChoices();
}

// Walks the map from the lowest difficulty up. With pools 1: A, B and 2: C, D, the choices become
// A, B, C and D stays pooled. A result of false means that the pools are now empty and the choices
// hold what was left.
bool LevelManager::TryFillChoices() {
    m_levelChoices.Clear();
    for (auto& [difficulty, pool] : m_levelPool) {
        for (; m_levelChoices.NeedMoreLevels() && !pool.empty(); pool.pop_front())
            m_levelChoices.AddLevel(pool.front());
    }
    return !m_levelChoices.NeedMoreLevels();
}

// The completed marks stay in place here, and CompleteCurrentLevel relies on them to keep these
// cases out of the running pass. With a loop difficulty of 5, cases of 7, 2 and 5 are tried in the
// order 5, 7, 2.
void LevelManager::FillChoicesFromTheNextPass() {
    const int loop = Sections::Gameplay()->difficultyLoop;
    std::vector<Level> next = m_allLevels;
    // Those that the next pass leaves out come last, for a catalogue with too few cases to loop over.
    std::ranges::stable_sort(
        next, {}, [&](const Level& level) { return std::pair{level->Difficulty() < loop, level->Difficulty()}; });
    for (const Level& level : next) {
        if (!m_levelChoices.NeedMoreLevels()) return;
        const bool shown = std::ranges::find(m_levelChoices.Levels(), level) != m_levelChoices.Levels().end();
        if (!shown && level != m_currentLevel) m_levelChoices.AddLevel(level);
    }
}

void LevelManager::Reset(int lowestDifficulty) {
    m_levelPool.clear();
    for (const Level& level : m_allLevels) {
        if (level->Difficulty() < lowestDifficulty) {
            // The mark keeps AddLevel from pooling this case when the catalogue is next replaced.
            MarkCompleted(*level);
        } else {
            VNCore::Arbor::Core()->DeleteKey(BucketGameplay::LEVEL_COMPLETED, level->name);
            RedaddLevel(level);
        }
    }
}

void LevelManager::ChooseInitialLevel() {
    RequireCatalogue();
    // Taking the last case of a difficulty leaves an empty pool under its key, and front() below
    // needs one that holds a case.
    std::erase_if(m_levelPool, [](const auto& pool) { return pool.second.empty(); });
    // The marks of an earlier game can outlast a lost level counter.
    if (m_levelPool.empty()) Reset(EVERY_DIFFICULTY);

    std::deque<Level>& easiest = m_levelPool.begin()->second;
    ChooseLevel(easiest.front());
    easiest.pop_front();
}

const std::vector<LevelManager::Level>& LevelManager::GetLevelSelection() {
    RequireCatalogue();
    return m_levelChoices.Levels();
}

void LevelManager::ChooseLevel(Level level) {
    m_currentLevel = std::move(level);
    m_startTimeStamp = VNCore::Utils::TimeUtils::GetEpochTimeMills();
}

void LevelManager::CompleteCurrentLevel() {
    // Emptying the current case first makes a second call do nothing.
    const Level solved = std::exchange(m_currentLevel, nullptr);
    if (!solved) return;

    GameProgressManager::Instance().CompleteStage(1, GameProgressManager::NO_SCORE);
    m_canSkipLevel = false;
    // Those from the next pass are not this pass's to play.
    for (const Level& choice : m_levelChoices.Levels()) {
        if (!IsMarkedCompleted(*choice)) RedaddLevel(choice);
    }
    // Not only from among the choices: a catalogue that arrived since they were shown may have pooled it again.
    for (auto& [difficulty, pool] : m_levelPool) std::erase(pool, solved);

    // The mark must come before DoLevelChoice. If this case ended the pass, Reset clears its mark
    // for the new one, and marking it afterwards would shut it out again.
    MarkCompleted(*solved);
    SaveCompletedLevels(solved->name);
    DoLevelChoice();
}

std::int64_t LevelManager::GetCurrentLevelReward(int levelOffset) {
    const auto rewards = Sections::Rewards();
    // Widened before the addition, so the sum cannot overflow an int. With a starting reward of
    // 100, a scaling reward of 10, level 5 and offset -1, the reward is 100 + 10 * 4 = 140.
    const std::int64_t level = std::int64_t{GameProgressManager::CurrentLevel()} + levelOffset;
    return SaturatingAdd(rewards->startingReward, SaturatingMultiply(rewards->scalingReward, level));
}

std::int64_t LevelManager::GetCurrentParoleReward() {
    // Multiplying before dividing keeps the fraction until the end: 50 percent of 145 is 7250 /
    // 100, cut to 72.
    return SaturatingMultiply(GetCurrentLevelReward(-1), Sections::Rewards()->paroleRewardPercent) / 100;
}

LevelManager::Level LevelManager::SearchByName(const std::string& name) const {
    const auto level = std::ranges::find(m_allLevels, name, [](const Level& one) -> auto& { return one->name; });
    return level == m_allLevels.end() ? nullptr : *level;
}

// New names go in at the front, so the back is the oldest. From C, B, A this takes A: the list
// becomes C, B, while the saved one stays C, B, A. A name that the catalogue no longer has is
// dropped from both.
LevelManager::Level LevelManager::GetLevelDataForParole() {
    if (m_completedLevels.empty()) return nullptr;
    Level level = SearchByName(m_completedLevels.back());
    if (level) m_prisonerAtHearing = m_completedLevels.back();
    m_completedLevels.pop_back();
    WriteCompletedLevels();
    return level;
}

void LevelManager::ReturnPrisonerToJail(const LevelData& level) {
    // Cleared before saving, or WriteCompletedLevels would store him at both ends of the list.
    m_prisonerAtHearing.reset();
    SaveCompletedLevels(level.name);
}

void LevelManager::ReleasePrisoner() {
    m_prisonerAtHearing.reset();
    WriteCompletedLevels();
}

void LevelManager::LoadCompletedLevels() {
    m_completedLevels = Vornel::GetList<std::string>(BucketGameplay::LEVEL_COMPLETED_LIST);
}

void LevelManager::SaveCompletedLevels(const std::string& levelName) {
    m_completedLevels.insert(m_completedLevels.begin(), levelName);
    WriteCompletedLevels();
}

void LevelManager::WriteCompletedLevels() {
    std::vector<std::string> saved = m_completedLevels;
    if (m_prisonerAtHearing) saved.push_back(*m_prisonerAtHearing);
    Vornel::SetList(BucketGameplay::LEVEL_COMPLETED_LIST, saved);
}
