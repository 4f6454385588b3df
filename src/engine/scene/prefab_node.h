#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/describe.h"

namespace engine {

/// One object of a template, with the templates it nests already expanded.
struct Prefab::Node {
    struct Rectangle {
        Vec4 anchors{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0};
        Vec2 size{0};
        std::optional<Vec4> inset;
    };

    struct Part {
        const ComponentType* type = nullptr;
        /// The type's name, and a "#label" that tells apart several of one type.
        std::string key;
        /// Shared by every template that nests this one without changing it.
        std::shared_ptr<const Data> fields;
    };

    std::string name;
    std::string tag;
    std::optional<Layer> layer;
    bool active = true;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::optional<Rectangle> rectangle;
    std::vector<Part> components;
    std::vector<Node> children;

    static Node Parse(const Data& data);

    /// Makes the objects and binds their fields, but leaves them dormant.
    SceneObject& Build(Transform* parent) const;
    void Check() const;
};

}  // namespace engine
