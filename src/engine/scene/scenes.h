#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace engine {

class SceneObject;

/// Loads and unloads the scenes under "Scenes/", by name. A scene file is {"objects": [...]}, each like a template.
class Scenes {
public:
    enum class Mode { SINGLE, ADDITIVE };

    /// Raised with the scene's name, after its objects' OnCreate and OnEnable.
    static inline Event<const std::string&> Loaded;

    static bool Exists(std::string_view name);
    /// SINGLE first destroys every object that is not kept across loads. A missing or faulty scene throws AssetError.
    static void Load(std::string_view name, Mode mode = Mode::SINGLE);
    /// Destroys the scene's objects at the end of the frame, then calls `finished`.
    static void Unload(std::string_view name, Action finished = {});
    static bool IsLoaded(std::string_view name);
    static std::vector<SceneObject*> RootsOf(std::string_view name);
    /// The scene last loaded alone, which new roots belong to.
    static const std::string& Active();

    /// As Prefab::Check.
    static void Check(std::string_view name);
};

}  // namespace engine
