#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/random.h"

namespace engine {
class SceneObject;
}

/// Helpers for any list with a size and an index. Chance comes from the shared generator, so a seed repeats it.
namespace VNGameplay::ListExtensions {

template <class List>
std::optional<typename List::value_type> GetRandom(const List& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

template <class List>
std::optional<typename List::value_type> LastItem(const List& list) {
    if (list.empty()) return std::nullopt;
    return list.back();
}

template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (std::size_t count = list.size(); count > 1; --count) {
        swap(list[count - 1], list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)))]);
    }
}

bool Contains(std::span<const std::string> list, std::string_view element);

/// From the last to the first.
void DestroyAllAndClear(std::vector<engine::Handle<engine::SceneObject>>& list);

}  // namespace VNGameplay::ListExtensions
