#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A template for a tree of scene objects; docs/assets.md gives the format.
class Prefab : public NamedAsset {
public:
    struct Node;

    explicit Prefab(std::shared_ptr<const Node> root) : m_root(std::move(root)) {}
    static Asset<Prefab> FromFile(const AssetFile& file);
    static Asset<Prefab> FromData(const Data& data);

    /// Makes a copy as the last child of `parent`, with the template's local layout. Every field of the copy is bound
    /// before the first hook runs. A faulty template throws AssetError and leaves nothing behind.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

    /// The same, giving the T on the copy's root; null when it has none.
    template <class T>
    T* Instantiate(Transform* parent = nullptr) const {
        return Instantiate(parent).GetComponent<T>();
    }

    /// The types of the root's components.
    std::vector<const TypeInfo*> RootTypes() const;

    /// Binds and checks a copy without running any hook. Throws AssetError at the first fault.
    void Check() const;

    /// The template as read from its file.
    const Node& Root() const { return *m_root; }

private:
    std::shared_ptr<const Node> m_root;
};

}  // namespace engine
