/*
 * Gives other code one place to hold up the loading screen and to read or change level progress,
 * forwarding each call to the manager behind it. The load manager is passed in and may be null, so
 * each use checks it first. The progress manager is a member of the nested accessor and exists as
 * long as that does.
 */
#pragma once

#include "core/arbor.h"
#include "core/game_core/load_manager.h"
#include "core/game_core/progress_manager.h"

namespace VNCore {

/// The loading screen's blockers, and the framework's own level counter.
class Arbor::GameCoreAccess {
public:
    class ProgressManagerAccess {
    public:
        int GetCurrentLevel() const { return m_progressManager.CurrentLevel(); }
        int GetCurrentStage() const { return m_progressManager.CurrentStage(); }
        // The default of -1 is passed on unchanged, here and in the calls below; the progress
        // manager decides what it means.
        void StartStage(int stageNumber = -1) const { m_progressManager.StartStage(stageNumber); }
        bool CompleteStage(int levelSize = 1, int score = -1, int stageNumber = -1) {
            return m_progressManager.CompleteStage(levelSize, score, stageNumber);
        }
        void FailStage(int score = -1, int stageNumber = -1) const { m_progressManager.FailStage(score, stageNumber); }
        void OverrideLevel(int level) { m_progressManager.OverrideLevel(level); }
        void OverrideStage(int stage) { m_progressManager.OverrideStage(stage); }

    private:
        VNGameCore::Progress::ProgressManager m_progressManager;
    };

    explicit GameCoreAccess(VNGameCore::LoadGame::VNLoadManager* loadManager) : m_loadManager(loadManager) {}

    void RegisterObject(const void* objectReference) {
        // Without a load manager the blocker is dropped silently, which fits IsLoadScreenUp
        // answering false in that case.
        if (m_loadManager) m_loadManager->AddObject(objectReference);
    }
    void UnregisterObject(const void* objectReference) {
        if (m_loadManager) m_loadManager->UnregisterObject(objectReference);
    }
    bool IsLoadScreenUp() const { return m_loadManager && m_loadManager->IsLoadScreenUp(); }
    // Returned by reference, so that callers work on the accessor held here and not on a copy.
    ProgressManagerAccess& ProgressManager() { return m_progressManagerAccess; }

private:
    engine::Handle<VNGameCore::LoadGame::VNLoadManager> m_loadManager;
    ProgressManagerAccess m_progressManagerAccess;
};

}  // namespace VNCore
