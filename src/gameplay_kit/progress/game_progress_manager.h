#pragma once

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// The saved level and stage counter. It reports the start and the outcome of every stage to analytics.
class GameProgressManager : public VNCore::Utils::MonoSingleton<GameProgressManager> {
public:
    static constexpr int NO_SCORE = -1;

    using BasicDelegate = engine::Event<>;

    static inline BasicDelegate LevelCompleted;
    static constexpr engine::Sender SendLevelCompletedEvent{LevelCompleted};

    /// 0 on the first play.
    static int CurrentLevel() { return Instance().m_currentLevel; }
    static int CurrentStage() { return Instance().m_currentStage; }

    void StartStage() const;
    /// True when that was the last of the level's `levelSize` stages. A size of 0 or less is a level without end.
    bool CompleteStage(int levelSize, int score);
    void FailStage(int score) const;

    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    void Init() override;

    int m_currentLevel = 0;
    int m_currentStage = 0;
};

}  // namespace VNGameplay
