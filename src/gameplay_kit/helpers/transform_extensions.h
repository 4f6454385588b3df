#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Operations on an object together with its children.
namespace VNGameplay::TransformExtensions {

/// Both go from the last child to the first. Destroyed children stay listed until the end of the frame.
void DestroyAllChildren(const engine::Transform& parent);
void DisableAllChildren(const engine::Transform& parent);

void SetLayer(engine::SceneObject& object, engine::Layer layer, bool includeInactive, bool withChildren);
void SetLayer(engine::SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren);

std::vector<engine::Transform*> GetFirstLevelChildren(const engine::Transform& parent, bool includeInactive);

}  // namespace VNGameplay::TransformExtensions

namespace VNGameplay::GameObjectExtensions {

template <class T>
T* GetComponentInSelfOrFirstParent(const engine::SceneObject& object) {
    return object.GetComponentInParent<T>();
}

}  // namespace VNGameplay::GameObjectExtensions
