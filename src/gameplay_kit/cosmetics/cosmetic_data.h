#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {
class Texture;
}

namespace VNGameplay {

/// One cosmetic of the catalogue. The asset is shared, so a picture written into it shows wherever the cosmetic does.
struct CosmeticData {
    static void Describe(engine::TypeBuilder<CosmeticData>& type);

    std::string clientID;
    /// The localisation key of its name.
    std::string localKey;
    engine::Asset<engine::Prefab> gameObject;
    engine::Asset<engine::Texture> displayImage;
};

}  // namespace VNGameplay
