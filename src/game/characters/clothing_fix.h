#pragma once

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// An authoring aid that moves the garment on its object onto the skeleton of another skin, bone by bone by name.
class ClothingFix : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ClothingFix>& type);

    /// Logs both lists of bones, and each bone that the target lacks; that piece is no longer drawn.
    void Fix();

    engine::Handle<engine::SkinnedMeshRenderer> targetSkin;
};
