/*
 * Stages are built by loading scenes additively, one piece after another, into the running scene.
 * LoadStage picks the pieces, then loads them in order; each SceneRoot that wakes places itself at
 * the shared next position and calls RegisterRoot, which moves that position on to the piece's
 * end. The same call files the root under the stage being loaded, so the stage number and start
 * position must be set before the first load. Unloading works from the objects and roots that were
 * recorded per stage, not from scene names alone.
 */
#include "gameplay_kit/scenes/scene_handler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(SceneHandler);

namespace {

template <class List>
const List& Required(const Asset<List>& list) {
    // A missing list and an empty one end the same way, so callers may take front() or size() - 1
    // without a check of their own.
    if (!list || list->levels.empty()) throw std::out_of_range("the SceneHandler lacks a list for its loading type");
    return *list;
}

/// One of the scenes, never any of the last `leftOut` unless there is no other.
const SceneReference& Draw(const std::vector<SceneReference>& scenes, int leftOut = 0) {
    return scenes.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(scenes.size()) - leftOut)));
}

// The callback is taken by value, so the waiting routine owns it after the caller has returned.
Routine CallNextFrame(Action callback) {
    co_await NextFrame();
    if (callback) callback();
}

}  // namespace

EnumNames<SceneHandler::LoadType> NamesOf(SceneHandler::LoadType) {
    using enum SceneHandler::LoadType;
    return {{"simpleScene", SIMPLE_SCENE},
            {"multiScene", MULTI_SCENE},
            {"multiSceneDifficultyScale", MULTI_SCENE_DIFFICULTY_SCALE},
            {"multiSceneDifficultyAutoscale", MULTI_SCENE_DIFFICULTY_AUTOSCALE}};
}

// Only the settings are described; the next position, the loaded stages and their sizes are
// running state.
void SceneHandler::Describe(TypeBuilder<SceneHandler>& type) {
    type.Field("loader", &SceneHandler::m_loader)
        .Field("sceneStartOffset", &SceneHandler::m_sceneStartOffset)
        .Field("randomSeedFudge", &SceneHandler::m_randomSeedFudge)
        .Field("loopedLevelbuffer", &SceneHandler::m_loopedLevelbuffer)
        .Field("useOrientation", &SceneHandler::m_useOrientation)
        .Field("startScene", &SceneHandler::m_startScene)
        .Field("inbetweenScene", &SceneHandler::m_inbetweenScene)
        .Field("finalScene", &SceneHandler::m_finalScene)
        .Field("simple", &SceneHandler::m_simple)
        .Field("multiOverrideList", &SceneHandler::m_multiOverrideList)
        .Field("multiDifficultyList", &SceneHandler::m_multiDifficultyList)
        .Field("difficultyData", &SceneHandler::m_difficultyData);
}

void SceneHandler::LoadStage(int stageIndex, Action stageLoaded, bool resetPosition) {
    // Chosen before any is loaded, so that pieces which use chance themselves cannot change the draw.
    const Pieces pieces = ChoosePieces(stageIndex);
    // A simple stage records 0, and so do pieces drawn by difficulty; an override list of three
    // scenes records 3.
    const bool counted = pieces.listed && m_loader != LoadType::SIMPLE_SCENE;
    m_stageSizes[stageIndex] = counted ? static_cast<int>(pieces.scenes.size()) : 0;

    m_currentLoadingStage = stageIndex;
    BeginStage(resetPosition);
    // BeginStage has already noted the start, so a later load with keepSamePos begins without this
    // offset.
    m_nextRootPosition += m_sceneStartOffset;

    LoadPiece(m_startScene);
    for (const SceneReference& scene : pieces.scenes) {
        // Addresses are compared, not names, because a list may hold the same scene twice. Scenes
        // A, B, C load as A, joint, B, joint, C.
        if (pieces.listed && &scene != &pieces.scenes.front()) LoadPiece(m_inbetweenScene);
        LoadPiece(scene);
    }
    LoadPiece(m_finalScene);
    StartRoutine(CallNextFrame(std::move(stageLoaded)));
}

void SceneHandler::LoadSceneByName(int scenarioIndex, const std::string& sceneName, Action sceneLoaded,
                                   bool resetPosition, bool keepSamePos) {
    m_currentLoadingStage = scenarioIndex;
    // With keepSamePos the resetPosition flag has no effect, and the remembered start stays as it
    // was.
    if (keepSamePos) {
        m_nextRootPosition = m_lastStageStartPosition;
    } else {
        BeginStage(resetPosition);
    }
    LoadPiece(SceneReference(sceneName));
    StartRoutine(CallNextFrame(std::move(sceneLoaded)));
}

// The records leave the map before anything is destroyed. An index that was never loaded unloads
// nothing, yet its callback still runs. The next position and the recorded stage sizes are left
// alone.
void SceneHandler::UnloadStage(int index, Action callback) {
    if (index == ALL_STAGES) {
        for (const auto& [number, stage] : std::exchange(m_stages, {})) Unload(stage);
    } else if (const auto entry = m_stages.extract(index)) {
        Unload(entry.mapped());
    }
    StartRoutine(CallNextFrame(std::move(callback)));
}

void SceneHandler::RegisterRoot(SceneRoot& root) {
    // The root must already be turned and placed, as both values depend on its transform. A root
    // at z 10 with its end at z 20 and a gap of 2 puts the next piece at z 32.
    m_nextRootForward = Normalised(root.EndPointForward());
    m_nextRootPosition = root.GetTransform().Position() + root.EndPoint() + m_sceneStartOffset;
    m_stages[m_currentLoadingStage].roots.emplace_back(&root);
}

std::optional<std::string> SceneHandler::GetStageClientId(int stageIndex) const {
    if (m_loader == LoadType::SIMPLE_SCENE) return Required(m_simple).GetClientId(stageIndex, m_loopedLevelbuffer);
    if (m_loader != LoadType::MULTI_SCENE) return std::nullopt;
    return Required(m_multiOverrideList).GetClientId(stageIndex, m_loopedLevelbuffer);
}

std::vector<SceneRoot*> SceneHandler::GetAllRootsForStage(int stageIndex) const {
    std::vector<SceneRoot*> roots;
    if (!m_stages.contains(stageIndex)) return roots;
    for (const auto& root : m_stages.at(stageIndex).roots) {
        // A root's object may have been destroyed since it registered, so dead handles are passed
        // over.
        if (root) roots.push_back(root.Get());
    }
    return roots;
}

SceneHandler::Pieces SceneHandler::ChoosePieces(int stageIndex) const {
    if (m_loader == LoadType::SIMPLE_SCENE) return {{Required(m_simple).GetScene(stageIndex, m_loopedLevelbuffer)}};

    // The difficulty types use the override list without looping: with three levels, stages 0 to 2
    // come from it and stage 3 is drawn. MULTI_SCENE keeps to the list and loops.
    const bool overridden = m_multiOverrideList && stageIndex < std::ssize(m_multiOverrideList->levels);
    if (m_loader == LoadType::MULTI_SCENE || overridden) {
        return {Required(m_multiOverrideList).GetScenes(stageIndex, m_loopedLevelbuffer)};
    }
    return m_loader == LoadType::MULTI_SCENE_DIFFICULTY_SCALE ? DrawByDifficulty(stageIndex) : DrawEasiest(stageIndex);
}

SceneHandler::Pieces SceneHandler::DrawByDifficulty(int stageIndex) const {
    const auto& rows = Required(m_difficultyData).levels;
    // Stages past the last row reuse it: with five rows, stage 7 takes row 4. A negative stage
    // takes row 0.
    const auto& row = rows[std::min(static_cast<std::size_t>(std::max(stageIndex, 0)), rows.size() - 1)];

    // Seeded once for the whole stage; seeding inside the loop would restart the sequence for each
    // piece.
    SeedDraws(stageIndex);
    Pieces pieces{.scenes = {}, .listed = false};
    for (const int difficulty : row.difficulties) {
        pieces.scenes.push_back(
            Draw(Required(m_multiDifficultyList).levels.at(static_cast<std::size_t>(difficulty)).scenes));
    }
    return pieces;
}

SceneHandler::Pieces SceneHandler::DrawEasiest(int stageIndex) const {
    SeedDraws(stageIndex);
    return {{Draw(Required(m_multiDifficultyList).levels.front().scenes, /*leftOut=*/1)}};
}

void SceneHandler::SeedDraws(int stageIndex) const {
    // The same stage and fudge give the same seed, 3 and 10 giving 13, which is what makes a
    // stage's draw repeatable. A sum too large for an int stays at the limit.
    Random::InitState(SaturatingAdd(stageIndex, m_randomSeedFudge));
}

void SceneHandler::BeginStage(bool resetPosition) {
    if (resetPosition) m_nextRootPosition = Vec3(0);
    m_lastStageStartPosition = m_nextRootPosition;
}

void SceneHandler::LoadPiece(const SceneReference& scene) {
    if (!scene.Exists()) return;
    // Copies of a scene share one name, so the roots present before the load are noted and only
    // the newcomers are recorded for this stage. Taking this list after the load would leave
    // nothing to record.
    const std::vector<SceneObject*> earlier = Scenes::RootsOf(scene.GetName());
    Scenes::Load(scene.GetName(), Scenes::Mode::ADDITIVE);

    LoadedScene loaded{scene.GetName(), {}};
    for (SceneObject* object : Scenes::RootsOf(scene.GetName())) {
        if (std::ranges::find(earlier, object) == earlier.end()) loaded.objects.emplace_back(object);
    }
    m_stages[m_currentLoadingStage].scenes.push_back(std::move(loaded));
}

void SceneHandler::Unload(const Stage& stage) {
    for (const auto& root : stage.roots) {
        if (root) root->Object().Destroy();
    }
    for (const LoadedScene& scene : stage.scenes) {
        for (const auto& object : scene.objects) {
            if (object) object->Destroy();
        }
        // Unloading by name would also take the copies that other stages use.
        if (std::ranges::all_of(Scenes::RootsOf(scene.name), &SceneObject::IsDoomed)) Scenes::Unload(scene.name);
    }
}

}  // namespace VNGameplay
