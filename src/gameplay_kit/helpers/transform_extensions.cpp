/*
 * Destroys, disables, lists or changes the layer of objects below a transform. The destroying and
 * disabling loops run over a reversed copy of the child list, so changes to the list meanwhile do
 * not upset them.
 */
#include "gameplay_kit/helpers/transform_extensions.h"

using namespace engine;

namespace VNGameplay::TransformExtensions {

namespace {

std::vector<Transform*> LastChildFirst(const Transform& parent) {
    return {parent.Children().rbegin(), parent.Children().rend()};
}

}  // namespace

void DestroyAllChildren(const Transform& parent) {
    for (const Transform* child : LastChildFirst(parent)) child->Object().Destroy();
}

void DisableAllChildren(const Transform& parent) {
    for (const Transform* child : LastChildFirst(parent)) child->Object().SetActive(false);
}

void SetLayer(SceneObject& object, Layer layer, bool includeInactive, bool withChildren) {
    object.Visit(includeInactive ? Inactive::INCLUDE : Inactive::SKIP, [&](SceneObject& visited) {
        visited.SetLayer(layer);
        // The same answer for each visited object, so the walk does not stop partway down.
        return withChildren;
    });
}

void SetLayer(SceneObject& object, std::string_view layerName, bool includeInactive, bool withChildren) {
    SetLayer(object, Layer::Named(layerName), includeInactive, withChildren);
}

std::vector<Transform*> GetFirstLevelChildren(const Transform& parent, bool includeInactive) {
    std::vector<Transform*> children = parent.Children();
    // Tests the child's own switch, so a child that is on stays listed under a switched-off
    // parent. Only the copied list shrinks.
    if (!includeInactive) std::erase_if(children, [](Transform* child) { return !child->Object().IsActiveSelf(); });
    return children;
}

}  // namespace VNGameplay::TransformExtensions
