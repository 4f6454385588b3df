#pragma once

#include <deque>

#include "engine/scene/prefab.h"

namespace VNGameplay {

/// Switched-off copies of one template, waiting to be used again. An element is a component on a copy's root.
class Pool {
public:
    /// A dynamic pool makes a new copy when none waits.
    Pool(bool dynamicSize, engine::Asset<engine::Prefab> prefab, int initialSize, engine::Transform* defaultParent);

    /// Switches the next copy on under `newParent`, or under the default parent for null. Null when a fixed pool is
    /// empty, and when the copy has no T; that copy leaves the pool all the same.
    template <class T>
    T* GetElement(engine::Transform* newParent = nullptr, bool worldPositionStays = true) {
        const engine::SceneObject* copy = Take(worldPositionStays);
        T* element = copy ? copy->GetComponent<T>() : nullptr;
        if (element) Place(element->Object(), newParent, worldPositionStays);
        return element;
    }

    void ReturnElement(const engine::Component& element);
    /// Destroys the copies that wait.
    void Clear();

private:
    engine::SceneObject& MakeCopy(bool worldPositionStays) const;
    engine::SceneObject* Take(bool worldPositionStays);
    void Place(engine::SceneObject& copy, engine::Transform* newParent, bool worldPositionStays) const;
    void Shelve(engine::SceneObject& copy);

    std::deque<engine::Handle<engine::SceneObject>> m_elements;
    engine::Asset<engine::Prefab> m_prefab;
    bool m_dynamicSize;
    engine::Handle<engine::Transform> m_defaultParent;
};

}  // namespace VNGameplay
