#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

/// Loading and unloading that answer false for a name that will not do.
namespace VNGameplay::SceneHelper {

void ReloadScene();
bool IsSceneValid(std::string_view name);
bool LoadSceneByName(std::string_view name, engine::Scenes::Mode mode);
/// The scene's objects go at the end of the frame.
bool UnloadScene(std::string_view name);

}  // namespace VNGameplay::SceneHelper
