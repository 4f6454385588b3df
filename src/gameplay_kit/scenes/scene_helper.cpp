/*
 * Thin wrappers over the engine's scene calls that check a name first, so a caller gets false
 * instead of a load or unload being tried.
 */
#include "gameplay_kit/scenes/scene_helper.h"

using engine::Scenes;

namespace VNGameplay::SceneHelper {

void ReloadScene() {
    Scenes::Load(Scenes::Active());
}

bool IsSceneValid(std::string_view name) {
    return Scenes::Exists(name);
}

bool LoadSceneByName(std::string_view name, Scenes::Mode mode) {
    if (!IsSceneValid(name)) return false;
    Scenes::Load(name, mode);
    return true;
}

bool UnloadScene(std::string_view name) {
    if (!Scenes::IsLoaded(name)) return false;
    Scenes::Unload(name);
    return true;
}

}  // namespace VNGameplay::SceneHelper
