#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// A piece of a model that shows only with certain cosmetics.
class CosmeticItem : public engine::Component {
public:
    using Items = std::vector<engine::Handle<CosmeticItem>>;

    static void Describe(engine::TypeBuilder<CosmeticItem>& type);

    static Items AllBelow(const engine::SceneObject& model);
    /// Leaves on exactly those of `items` that belong to the cosmetic.
    static void ShowOnly(const Items& items, const std::string& clientID);

    /// Switches the piece on if it belongs to the cosmetic, and never off.
    void CheckEnable(const std::string& clientID);

    std::vector<std::string> clientIds;
};
