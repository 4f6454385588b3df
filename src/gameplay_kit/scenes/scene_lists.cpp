/*
 * Designer lists of levels and the rule that maps an ever-growing stage number onto them. The
 * scene and client id getters of both list types go through LoopedLevel, so a stage's id and its
 * scenes come from the same entry.
 */
#include "gameplay_kit/scenes/scene_lists.h"

#include <stdexcept>

#include "engine/assets/resources.h"

using namespace engine;

namespace VNGameplay {

// Empty text gives a reference whose Exists is false, which SceneHandler treats as no piece.
void ReadPlain(const Data& data, SceneReference& scene) {
    scene = SceneReference(data.Text());
}

// With 5 levels and a buffer of 2, stages 0 to 4 play as they are, then 5 gives 3, 6 gives 4 and 7
// gives 3 again. A negative stage comes back unchanged.
int LoopedLevel(int stageIndex, int levelCount, int buffer) {
    if (levelCount <= 0) throw std::out_of_range("the list of levels is empty");
    if (stageIndex < levelCount) return stageIndex;
    // The lower bound of 1 keeps the remainder below from dividing by zero; a buffer of 0 repeats
    // the last level. The upper bound keeps the result from going below 0.
    buffer = std::clamp(buffer, 1, levelCount);
    return (stageIndex - levelCount) % buffer + levelCount - buffer;
}

void SimpleSceneListData::SceneData::Describe(TypeBuilder<SceneData>& type) {
    type.Field("clientId", &SceneData::clientId).Field("scene", &SceneData::scene);
}

void SimpleSceneListData::Describe(TypeBuilder<SimpleSceneListData>& type) {
    type.Field("levels", &SimpleSceneListData::levels);
}

int SimpleSceneListData::LoopedLevel(int stageIndex, int loopedLevelBuffer) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    return VNGameplay::LoopedLevel(stageIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
}

const SceneReference& SimpleSceneListData::GetScene(int stageIndex, int loopedLevelBuffer) const {
    // A negative index turns into a huge unsigned one here, so at() throws std::out_of_range.
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).scene;
}

const std::string& SimpleSceneListData::GetClientId(int stageIndex, int loopedLevelBuffer) const {
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).clientId;
}

void StageDifficultyData::LevelDifficulty::Describe(TypeBuilder<LevelDifficulty>& type) {
    type.Field("difficulties", &LevelDifficulty::difficulties);
}

void StageDifficultyData::Describe(TypeBuilder<StageDifficultyData>& type) {
    type.Field("difficultyList", &StageDifficultyData::difficultyList).Field("levels", &StageDifficultyData::levels);
}

void MultiSceneListData::SceneData::Describe(TypeBuilder<SceneData>& type) {
    type.Field("clientId", &SceneData::clientId).Field("scenes", &SceneData::scenes);
}

void MultiSceneListData::Describe(TypeBuilder<MultiSceneListData>& type) {
    type.Field("isDifficultyScaleData", &MultiSceneListData::isDifficultyScaleData)
        .Field("stageDifficultyData", &MultiSceneListData::stageDifficultyData)
        .Field("levels", &MultiSceneListData::levels);
}

int MultiSceneListData::LoopedLevel(int stageIndex, int loopedLevelBuffer) const {
    return VNGameplay::LoopedLevel(stageIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
}

// The reference points into this list, so it lasts only as long as the list's levels stay
// unchanged.
const std::vector<SceneReference>& MultiSceneListData::GetScenes(int stageIndex, int loopedLevelBuffer) const {
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).scenes;
}

const std::string& MultiSceneListData::GetClientId(int stageIndex, int loopedLevelBuffer) const {
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).clientId;
}

}  // namespace VNGameplay
