/*
 * Maps a stage number, which may run past the end of the level list, to one level's scenes or
 * clientId. Both getters go through LoopedLevel, so equal arguments give the same level. Stages
 * beyond the list repeat its last levels.
 */
#include "gameplay_kit/helpers/multi_scene_list_data.h"

#include <stdexcept>

#include "engine/assets/reflection.h"

using namespace engine;

namespace VNGameplay {

void ReadPlain(const Data& data, SceneReference& scene) {
    scene = SceneReference(data.Text());
}

int LoopedLevel(int stageIndex, int levelCount, int buffer) {
    if (levelCount <= 0) throw std::out_of_range("the list of levels is empty");
    if (stageIndex < levelCount) return stageIndex;
    // At least 1 keeps the modulo from dividing by zero, and at most levelCount keeps the result
    // from going negative. With 10 levels and a buffer of 3, stages 10 to 13 give 7, 8, 9 and 7.
    buffer = std::clamp(buffer, 1, levelCount);
    return (stageIndex - levelCount) % buffer + levelCount - buffer;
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

const std::vector<SceneReference>& MultiSceneListData::GetScenes(int stageIndex, int loopedLevelBuffer) const {
    // A negative stage index comes through unchanged, turns into a huge size_t and makes at()
    // throw.
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).scenes;
}

const std::string& MultiSceneListData::GetClientId(int stageIndex, int loopedLevelBuffer) const {
    return levels.at(static_cast<std::size_t>(LoopedLevel(stageIndex, loopedLevelBuffer))).clientId;
}

}  // namespace VNGameplay
