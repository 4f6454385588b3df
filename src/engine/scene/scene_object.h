#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a search looks at objects that are switched off.
enum class Inactive { SKIP, INCLUDE };

/// A named node of the scene that carries components. The world owns it; keep a Handle to it.
class SceneObject final : public Tracked {
public:
    enum class Kind { PLAIN, RECTANGLE };

    /// A new active object on its parent's layer. A RECTANGLE has a RectTransform.
    static SceneObject& Create(std::string name, Transform* parent = nullptr, Kind kind = Kind::PLAIN);
    /// Every root of every loaded scene, oldest first.
    static std::vector<SceneObject*> Roots();
    /// The first active object of that name.
    static SceneObject* Find(std::string_view name);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }
    Transform& GetTransform() const { return *m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and all below it, at the end of the frame or at once. Even then the memory lasts until the
    /// end of the frame, so a method may destroy its own object.
    void Destroy();
    void DestroyNow();
    /// Whether either was called on this object or one above it.
    bool IsDoomed() const;

    /// Lets the object, with the whole tree it is in, outlive its scene.
    void KeepAcrossLoads();

    /// On an active object the component's OnCreate and OnEnable run inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    /// In the order they were added, without the transform.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// T may be a component type or an interface that components implement.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<Transform, T>) return dynamic_cast<T*>(m_transform.get());
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// By the name of its registered type, or of a base that the type declares.
    Component* GetComponent(std::string_view typeName) const;

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* at = m_transform.get(); at; at = at->Parent()) {
            if (T* match = at->Object().GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// On this object or below it, depth first. The object itself always counts.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::SKIP) const {
        T* match = nullptr;
        Visit(inactive, [&](SceneObject& object) { return (match = object.GetComponent<T>()) == nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const {
        std::vector<T*> found;
        Visit(inactive, [&](SceneObject& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    /// Calls `visitor` for this object and those below it, depth first, until it returns false. It must not change the
    /// hierarchy.
    bool Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

private:
    friend class Transform;
    friend class World;

    SceneObject(std::string name, Kind kind);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    std::string m_name;
    std::string m_tag;
    /// Of a root: the scene that it is unloaded with.
    std::string m_scene;
    Layer m_layer;
    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::size_t m_slot = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_kept = false;
    bool m_doomed = false;
    bool m_destroying = false;
};

/// Every T in the loaded scenes. This walks the whole world, so it is not for every frame.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::SKIP) {
    std::vector<T*> found;
    for (const SceneObject* root : SceneObject::Roots()) {
        if (inactive == Inactive::SKIP && !root->IsActiveSelf()) continue;
        for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::SKIP) {
    const std::vector<T*> found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
