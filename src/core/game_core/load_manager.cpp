/*
 * Puts up the loading screen and takes it down once the last registered blocker has left.
 * Initialise creates the screen with VNLoadGameSettings as its first blocker, and other code may
 * add more. Each removal checks the list, and an empty one destroys the screen and sends
 * LoadScreenClosedEvent.
 */
#include "core/game_core/load_manager.h"

#include <algorithm>

#include "core/core_access.h"
#include "core/events/game_core_events.h"
#include "core/game_core/load_game_settings.h"
#include "core/game_core/load_warm_up.h"
#include "engine/scene/describe.h"

namespace VNGameCore::Interface {

PARADE_COMPONENT(GameCoreInterface);

void GameCoreInterface::Describe(engine::TypeBuilder<GameCoreInterface>& type) {
    type.Field("loadingScreenPrefab", &GameCoreInterface::m_loadingScreenPrefab);
}

}  // namespace VNGameCore::Interface

namespace VNGameCore::LoadGame {

void VNLoadManager::Initialise(const Interface::GameCoreInterface* gameCoreInterface, engine::SceneObject* canvas) {
    if (!gameCoreInterface || !gameCoreInterface->GetLoadingScreenPrefab() || !canvas) {
        // With no screen to wait for, the tracking question is asked straight away and no blocker
        // is registered.
        VNCore::Arbor::Core()->TryShowIDFAPopUp();
        return;
    }
    m_loadScreen = &gameCoreInterface->GetLoadingScreenPrefab()->Instantiate(&canvas->GetTransform());
    // Registered now, because the scene's own components start before this one and may leave at once.
    AddObject(&m_loadScreen->AddComponent<VNLoadGameSettings>());
    m_loadScreen->AddComponent<VNLoadWarmUp>();
    m_loadScreen->KeepAcrossLoads();
}

void VNLoadManager::AddObject(const void* blocker) {
    // A blocker is listed once however often it is added, so a single UnregisterObject releases
    // it.
    if (std::ranges::count(m_objectsRegistered, blocker) == 0) m_objectsRegistered.push_back(blocker);
}

void VNLoadManager::UnregisterObject(const void* blocker) {
    std::erase(m_objectsRegistered, blocker);
    CheckIfAllObjectsDone();
}

void VNLoadManager::CheckIfAllObjectsDone() {
    if (!m_objectsRegistered.empty()) return;
    if (m_loadScreen) m_loadScreen->Destroy();
    // Set before the event goes out, so that the flag is already true while listeners run.
    m_loadScreenClosed = true;
    Events::VNLoadEvents::SendLoadScreenClosedEvent();
}

}  // namespace VNGameCore::LoadGame
