#pragma once

#include "engine/scene/component.h"
#include "game/vip/vip_dog.h"

namespace VNCore::UI {
class PopUpBase;
}

/// A place in the station that has a dog while the player holds the subscription.
class VIPDogSpawner : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VIPDogSpawner>& type);

    /// Always starts with a new dog, or none.
    void TrySpawnDog();

private:
    void OnCreate() override;
    void OnStart() override { TrySpawnDog(); }
    void HandleInventoryUpdated();
    void HandleProductsFetched() { TrySpawnDog(); }
    void HandleGameSettingsReceived() { TrySpawnDog(); }
    void HandlePopUpClosed(VNCore::UI::PopUpBase* popUp);
    void DestroyDog();

    engine::Handle<engine::Transform> m_spawn;
    engine::Asset<engine::Prefab> m_dog;
    VIPDog::State m_dogState = VIPDog::State::PATROL;
    engine::Handle<engine::Transform> m_start;
    engine::Handle<engine::Transform> m_end;
    float m_walkTime = 0;

    engine::Handle<VIPDog> m_spawnedDog;
};
