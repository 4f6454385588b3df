/*
 * Registers its object with the game core on creation, then unregisters and destroys it when
 * GameManagerStarted fires.
 */
#include "game/screens/fake_splash_screen.h"

#include "core/game_core/game_core_access.h"
#include "engine/scene/describe.h"
#include "game/gameplay_events.h"

using VNCore::Arbor;

PARADE_COMPONENT(FakeSplashScreen);

void FakeSplashScreen::OnCreate() {
    GameplayEvents::GameManagerStarted.Subscribe(this, &FakeSplashScreen::Leave);
    Arbor::GameCore()->RegisterObject(this);
}

void FakeSplashScreen::Leave() {
    // Unregistered before the object goes, while the pointer is still valid.
    Arbor::GameCore()->UnregisterObject(this);
    Object().Destroy();
}
