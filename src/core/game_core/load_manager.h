#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace VNGameCore::Interface {

/// The scene component that names the loading screen's template.
class GameCoreInterface final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameCoreInterface>& type);

    const engine::Asset<engine::Prefab>& GetLoadingScreenPrefab() const { return m_loadingScreenPrefab; }

private:
    engine::Asset<engine::Prefab> m_loadingScreenPrefab;
};

}  // namespace VNGameCore::Interface

namespace VNGameCore::LoadGame {

/// Keeps the loading screen up until the last object that registered as a blocker has left.
class VNLoadManager final : public engine::Tracked {
public:
    /// There is no loading screen unless both exist and the interface has a template.
    void Initialise(const Interface::GameCoreInterface* gameCoreInterface, engine::SceneObject* canvas);

    /// A blocker is known by its address alone.
    void AddObject(const void* blocker);
    void UnregisterObject(const void* blocker);
    void CheckIfAllObjectsDone();
    /// Until its last blocker has left; prompts nobody asked for wait for it.
    bool IsLoadScreenUp() const { return m_loadScreen && !m_loadScreenClosed; }

private:
    std::vector<const void*> m_objectsRegistered;
    engine::Handle<engine::SceneObject> m_loadScreen;
    bool m_loadScreenClosed = false;
};

}  // namespace VNGameCore::LoadGame
