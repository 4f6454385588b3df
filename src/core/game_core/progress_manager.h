#pragma once

namespace VNGameCore::Progress {

/// A saved level and stage counter that reports to analytics. A negative stage number means the current stage, and a
/// score of -1 means none.
class ProgressManager {
public:
    ProgressManager();

    int CurrentLevel() const { return m_currentLevel; }
    int CurrentStage() const { return m_currentStage; }
    void OverrideLevel(int level);
    void OverrideStage(int stage);

    void StartStage(int stageNumber = -1) const;
    /// Whether that completed the level too.
    bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1);
    void FailStage(int score = -1, int stageNumber = -1) const;

private:
    int StageToReport(int stageNumber) const { return stageNumber >= 0 ? stageNumber : m_currentStage; }

    int m_currentLevel;
    int m_currentStage;
};

}  // namespace VNGameCore::Progress
