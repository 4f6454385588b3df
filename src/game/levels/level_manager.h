#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/mono_singleton.h"

class LevelData;
class ServerLevelData;

/// The catalogue of cases. In one pass through it a case is pooled, offered, current and finally solved; when the pools
/// run dry, the pass starts again. It also keeps the list of prisoners, and knows what a case pays.
class LevelManager : public VNCore::Utils::MonoSingleton<LevelManager> {
public:
    using Level = engine::Asset<LevelData>;

    /// The cases on offer.
    class LevelChoices {
    public:
        static constexpr std::size_t NLEVELS = 3;

        void AddLevel(Level level) { m_levels.push_back(std::move(level)); }
        void Clear() { m_levels.clear(); }
        bool NeedMoreLevels() const { return m_levels.size() < NLEVELS; }
        const std::vector<Level>& Levels() const { return m_levels; }

    private:
        std::vector<Level> m_levels;
    };

    LevelManager();
    ~LevelManager() override;

    /// Null when no such case ships with the game.
    static Level Load(const std::string& name);

    void ChooseInitialLevel();
    const std::vector<Level>& GetLevelSelection();
    void ChooseLevel(Level level);
    /// Null between cases.
    const Level& GetCurrentLevel() const { return m_currentLevel; }
    /// When the current case was chosen, in epoch milliseconds.
    std::int64_t GetLevelTime() const { return m_startTimeStamp; }
    void CompleteCurrentLevel();

    /// Whether the case is being tried again, and may be skipped for a video.
    bool CanSkipLevel() const { return m_canSkipLevel; }
    void SetCanSkipLevel(bool canSkip) { m_canSkipLevel = canSkip; }

    static std::int64_t GetCurrentLevelReward(int levelOffset);
    static std::int64_t GetCurrentParoleReward();

    /// The names of the cases whose culprits are in jail, the latest first.
    const std::vector<std::string>& CompletedLevels() const { return m_completedLevels; }
    /// Takes the longest-serving prisoner off that list for his hearing. Null when his case has left the catalogue.
    /// Until a decision, the saved list still holds him where he was, so that a kill cannot set him free.
    Level GetLevelDataForParole();
    /// Kept: he goes to the front of the list.
    void ReturnPrisonerToJail(const LevelData& level);
    /// Released: he leaves the saved list too.
    void ReleasePrisoner();
    Level SearchByName(const std::string& name) const;

    /// The catalogue is replaced by ClearData, an AddLevel for each case in order, and DataPopulated.
    void ClearData();
    void AddLevel(const std::string& name, int difficulty);
    void AddLevel(const Level& level);
    void DataPopulated();

private:
    void Init() override;
    void OnStart() override;

    void RequireCatalogue();
    void RedaddLevel(const Level& level);
    void DoLevelChoice();
    bool TryFillChoices();
    void FillChoicesFromTheNextPass();
    /// Starts a new pass, of the cases from that difficulty up.
    void Reset(int lowestDifficulty);
    void LoadCompletedLevels();
    void SaveCompletedLevels(const std::string& levelName);
    void WriteCompletedLevels();

    std::vector<Level> m_allLevels;
    /// The unplayed cases, by difficulty.
    std::map<int, std::deque<Level>> m_levelPool;
    std::vector<std::string> m_completedLevels;
    /// The prisoner of the hearing under way, who is not on the list above but stays on the saved one.
    std::optional<std::string> m_prisonerAtHearing;
    std::unique_ptr<ServerLevelData> m_serverData;
    LevelChoices m_levelChoices;
    Level m_currentLevel;
    std::int64_t m_startTimeStamp = 0;
    bool m_canSkipLevel = false;
};
