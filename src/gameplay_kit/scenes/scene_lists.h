#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"

namespace VNGameplay {

/// A scene, by name. Written as that name.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }

private:
    std::string m_name;
};

void ReadPlain(const engine::Data& data, SceneReference& scene);

/// Which of `levelCount` levels a stage plays: each once, then the last `buffer` of them over and over. The buffer is
/// clamped to the list. An empty list throws std::out_of_range.
int LoopedLevel(int stageIndex, int levelCount, int buffer);

/// A designer's list of levels that are each one scene.
struct SimpleSceneListData {
    struct SceneData {
        static void Describe(engine::TypeBuilder<SceneData>& type);

        std::string clientId;
        SceneReference scene;
    };

    static void Describe(engine::TypeBuilder<SimpleSceneListData>& type);

    int LoopedLevel(int stageIndex, int loopedLevelBuffer) const;
    const SceneReference& GetScene(int stageIndex, int loopedLevelBuffer) const;
    const std::string& GetClientId(int stageIndex, int loopedLevelBuffer) const;

    std::vector<SceneData> levels;
};

/// How hard each piece of each stage is.
struct StageDifficultyData {
    struct LevelDifficulty {
        static void Describe(engine::TypeBuilder<LevelDifficulty>& type);

        /// One for each piece: an index into a list that has an entry of scenes for every difficulty.
        std::vector<int> difficulties;
    };

    static void Describe(engine::TypeBuilder<StageDifficultyData>& type);

    std::vector<std::string> difficultyList{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

/// A designer's list of levels that are each made of several scenes.
struct MultiSceneListData {
    struct SceneData {
        static void Describe(engine::TypeBuilder<SceneData>& type);

        std::string clientId;
        std::vector<SceneReference> scenes;
    };

    static void Describe(engine::TypeBuilder<MultiSceneListData>& type);

    int LoopedLevel(int stageIndex, int loopedLevelBuffer) const;
    const std::vector<SceneReference>& GetScenes(int stageIndex, int loopedLevelBuffer) const;
    const std::string& GetClientId(int stageIndex, int loopedLevelBuffer) const;

    bool isDifficultyScaleData = false;
    engine::Asset<StageDifficultyData> stageDifficultyData;
    std::vector<SceneData> levels;
};

}  // namespace VNGameplay
