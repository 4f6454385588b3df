#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/model/shape_reader.h"

namespace engine {

class Material;
class Texture;

/// A model as it is written: a shape, or a group of further nodes, with where it goes and how it looks.
struct ModelNode {
    using Colours = std::map<std::string, Colour, std::less<>>;

    /// Keeps the name it was written as, so that a model which includes this one can give that name another colour.
    struct Paint {
        std::string name;
        Colour colour;
    };

    /// What is left unset comes from the node above.
    struct Look {
        /// Forgets the colour, texture and material from above.
        bool reset = false;
        std::optional<Paint> colour;
        std::optional<Paint> fade;
        Asset<Texture> texture;
        Asset<Material> material;
        std::optional<bool> unlit;
        std::optional<bool> twoSided;
        float shade = 1;
        float detail = 1;
        Colours colours;
    };

    /// Throws AssetError.
    static std::shared_ptr<const ModelNode> Read(const Data& data, Colours known = {});

    Look look;
    /// One for each copy that repeating and mirroring make.
    std::vector<Mat4> placements;
    shapes::Recipe shape;
    bool isShadow = false;
    std::vector<std::shared_ptr<const ModelNode>> children;
};

}  // namespace engine
