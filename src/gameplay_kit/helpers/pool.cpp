/*
 * Keeps switched-off copies of a prefab in a queue and hands out the longest waiting first.
 * GetElement takes a copy from the front and switches it on, and ReturnElement puts it back at the
 * end. Copies in use are not tracked, so Clear does not reach them, and each is to be returned
 * once.
 */
#include "gameplay_kit/helpers/pool.h"

using namespace engine;

namespace VNGameplay {

namespace {

Transform::Keep KeepRule(bool worldPositionStays) {
    return worldPositionStays ? Transform::Keep::WORLD : Transform::Keep::LOCAL;
}

}  // namespace

Pool::Pool(bool dynamicSize, Asset<Prefab> prefab, int initialSize, Transform* defaultParent)
    : m_prefab(std::move(prefab)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
    for (int made = 0; made < initialSize; ++made) Shelve(MakeCopy(false));
}

void Pool::ReturnElement(const Component& element) {
    element.GetTransform().SetParent(m_defaultParent.Get(), Transform::Keep::WORLD);
    Shelve(element.Object());
}

void Pool::Clear() {
    // The queue is emptied first, so code that runs during Destroy finds none of these copies in
    // it.
    for (const Handle<SceneObject>& copy : std::exchange(m_elements, {})) {
        if (copy) copy->Destroy();
    }
}

SceneObject& Pool::MakeCopy(bool worldPositionStays) const {
    SceneObject& copy = m_prefab->Instantiate();
    copy.GetTransform().SetParent(m_defaultParent.Get(), KeepRule(worldPositionStays));
    return copy;
}

SceneObject* Pool::Take(bool worldPositionStays) {
    while (!m_elements.empty()) {
        SceneObject* copy = m_elements.front().Get();
        m_elements.pop_front();
        // A waiting copy may have been destroyed elsewhere, so dead entries are dropped until a
        // usable one turns up.
        if (copy && !copy->IsDoomed()) return copy;
    }
    return m_dynamicSize ? &MakeCopy(worldPositionStays) : nullptr;
}

void Pool::Place(SceneObject& copy, Transform* newParent, bool worldPositionStays) const {
    // The parent is set before the copy is switched on, so it wakes in its final place.
    copy.GetTransform().SetParent(newParent ? newParent : m_defaultParent.Get(), KeepRule(worldPositionStays));
    copy.SetActive(true);
}

void Pool::Shelve(SceneObject& copy) {
    m_elements.emplace_back(&copy);
    copy.SetActive(false);
}

}  // namespace VNGameplay
