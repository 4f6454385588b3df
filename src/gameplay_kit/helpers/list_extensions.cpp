/*
 * Searches a list of strings, and empties a list of scene objects while destroying them.
 */
#include "gameplay_kit/helpers/list_extensions.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace VNGameplay::ListExtensions {

bool Contains(std::span<const std::string> list, std::string_view element) {
    return std::ranges::find(list, element) != list.end();
}

void DestroyAllAndClear(std::vector<engine::Handle<engine::SceneObject>>& list) {
    for (; !list.empty(); list.pop_back()) {
        // Handles whose object is already gone are just dropped.
        if (list.back()) list.back()->Destroy();
    }
}

}  // namespace VNGameplay::ListExtensions
