#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/mono_singleton.h"
#include "engine/assets/reflection.h"
#include "gameplay_kit/scenes/scene_lists.h"
#include "gameplay_kit/scenes/scene_root.h"

namespace VNGameplay {

/// Builds stages out of scenes that it lays end to end in the running scene, and takes them away again. Every callback
/// is optional and runs a frame later. A list that the loading type needs, but lacks, throws std::out_of_range.
class SceneHandler : public VNCore::Utils::MonoSingleton<SceneHandler> {
public:
    using Vec3 = engine::Vec3;

    /// The last two draw their scenes by difficulty once the override list is used up, the same ones for a stage
    /// every time.
    enum class LoadType { SIMPLE_SCENE, MULTI_SCENE, MULTI_SCENE_DIFFICULTY_SCALE, MULTI_SCENE_DIFFICULTY_AUTOSCALE };

    static constexpr int ALL_STAGES = -1;

    static void Describe(engine::TypeBuilder<SceneHandler>& type);

    /// The stage begins where the last one ended or, with `resetPosition`, at the origin.
    void LoadStage(int stageIndex, engine::Action stageLoaded, bool resetPosition);
    /// Adds one piece to a stage; with `keepSamePos`, where the last stage began.
    void LoadSceneByName(int scenarioIndex, const std::string& sceneName, engine::Action sceneLoaded,
                         bool resetPosition, bool keepSamePos);
    void UnloadStage(int index, engine::Action callback);
    void UnloadAll(engine::Action callback) { UnloadStage(ALL_STAGES, std::move(callback)); }

    void RegisterRoot(SceneRoot& root);

    /// Nothing for the types that draw by difficulty.
    std::optional<std::string> GetStageClientId(int stageIndex) const;
    /// Empty for a stage that is not loaded.
    std::vector<SceneRoot*> GetAllRootsForStage(int stageIndex) const;
    /// How many pieces the stage's list gave, without the opening, the joints and the closing piece.
    int GetScenarioSize(int index) const { return m_stageSizes.at(index); }
    int GetLevelSize(int /*stageIndex*/) const { return 1; }
    int GetTotalDifficulty(int /*stageIndex*/) const { return 0; }

    LoadType LoadingType() const { return m_loader; }
    bool IsUsingOrientation() const { return m_useOrientation; }
    const Vec3& OrientationForNextRoot() const { return m_nextRootForward; }
    const Vec3& PositionForNextRoot() const { return m_nextRootPosition; }
    const Vec3& LastStageStartlPosition() const { return m_lastStageStartPosition; }

private:
    /// The same scene may be loaded many times over, so each load remembers its own objects.
    struct LoadedScene {
        std::string name;
        std::vector<engine::Handle<engine::SceneObject>> objects;
    };

    struct Stage {
        std::vector<LoadedScene> scenes;
        std::vector<engine::Handle<SceneRoot>> roots;
    };

    /// The middle of a stage.
    struct Pieces {
        std::vector<SceneReference> scenes;
        /// Whether joints go between them and they count as the stage's size.
        bool listed = true;
    };

    Pieces ChoosePieces(int stageIndex) const;
    Pieces DrawByDifficulty(int stageIndex) const;
    Pieces DrawEasiest(int stageIndex) const;
    void SeedDraws(int stageIndex) const;
    void BeginStage(bool resetPosition);
    void LoadPiece(const SceneReference& scene);
    static void Unload(const Stage& stage);

    LoadType m_loader = LoadType::SIMPLE_SCENE;
    /// The gap after every piece.
    Vec3 m_sceneStartOffset{0};
    int m_randomSeedFudge = 0;
    /// How many of a list's last entries repeat.
    int m_loopedLevelbuffer = 1;
    bool m_useOrientation = false;
    SceneReference m_startScene;
    SceneReference m_inbetweenScene;
    SceneReference m_finalScene;
    engine::Asset<SimpleSceneListData> m_simple;
    engine::Asset<MultiSceneListData> m_multiOverrideList;
    engine::Asset<MultiSceneListData> m_multiDifficultyList;
    engine::Asset<StageDifficultyData> m_difficultyData;

    Vec3 m_nextRootForward = engine::FORWARD;
    Vec3 m_nextRootPosition{0};
    Vec3 m_lastStageStartPosition{0};
    std::map<int, Stage> m_stages;
    std::map<int, int> m_stageSizes;
    int m_currentLoadingStage = 0;
};

engine::EnumNames<SceneHandler::LoadType> NamesOf(SceneHandler::LoadType);

}  // namespace VNGameplay
