/*
 * Keeps one dog in place for as long as the subscription is held. Start-up, market events,
 * settings updates and the closing of the special offer all lead to TrySpawnDog, which replaces
 * the dog instead of adding a second. Inventory events first compare the subscription with the dog
 * that is there.
 */
#include "game/vip/vip_dog_spawner.h"

#include "core/events/core_events.h"
#include "core/ui/pop_up_base.h"
#include "core/vornel.h"
#include "economy/market_events.h"
#include "engine/engine.h"
#include "engine/scene/describe.h"
#include "game/hooks/project_special_offer_pop_up.h"
#include "settings/game_settings_events.h"

using namespace engine;
using VNGameSettings::GameSettings::GameSettingsEvents;
using VNMarket::Events::MarketEvents;

static EnumNames<VIPDog::State> NamesOf(VIPDog::State) {
    using enum VIPDog::State;
    return {{"PATROL", PATROL}, {"SIT", SIT}, {"FOLLOW_CAM", FOLLOW_CAM}};
}

PARADE_COMPONENT(VIPDogSpawner);

void VIPDogSpawner::Describe(TypeBuilder<VIPDogSpawner>& type) {
    type.Field("spawn", &VIPDogSpawner::m_spawn)
        .Field("dog", &VIPDogSpawner::m_dog)
        .Field("dogState", &VIPDogSpawner::m_dogState)
        .Field("start", &VIPDogSpawner::m_start)
        .Field("end", &VIPDogSpawner::m_end)
        .Field("walkTime", &VIPDogSpawner::m_walkTime);
}

void VIPDogSpawner::OnCreate() {
    MarketEvents::ProductsFetched.Subscribe(this, &VIPDogSpawner::HandleProductsFetched);
    MarketEvents::InventoryItemsFetched.Subscribe(this, &VIPDogSpawner::HandleInventoryUpdated);
    MarketEvents::InventoryFetched.Subscribe(this, &VIPDogSpawner::HandleInventoryUpdated);
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &VIPDogSpawner::HandleGameSettingsReceived);
    VNCore::Events::CoreEvents::PopupClosed.Subscribe(this, &VIPDogSpawner::HandlePopUpClosed);
}

// With nothing cached, the inventory may come after the products.
void VIPDogSpawner::HandleInventoryUpdated() {
    // Acts only on a mismatch: subscribed without a dog, or a dog without a subscription. When the
    // two agree, the present dog carries on undisturbed.
    if (Vornel::GetSubscribed() != static_cast<bool>(m_spawnedDog)) TrySpawnDog();
}

void VIPDogSpawner::HandlePopUpClosed(VNCore::UI::PopUpBase* popUp) {
    // The special offer is where the subscription is had.
    if (!Engine::IsQuitting() && popUp->Object().GetComponent<ProjectSpecialOfferPopUp>()) TrySpawnDog();
}

void VIPDogSpawner::TrySpawnDog() {
    // Comes before the subscription check, so that a lapsed subscription also removes the dog.
    DestroyDog();
    if (!Vornel::GetSubscribed()) return;
    m_spawnedDog = m_dog->Instantiate<VIPDog>(m_spawn.Get());
    // The dog has no walk points or time of its own, so it must be configured right after it is
    // created.
    m_spawnedDog->Config(m_dogState, m_start.Get(), m_end.Get(), m_walkTime);
}

void VIPDogSpawner::DestroyDog() {
    if (m_spawnedDog) m_spawnedDog->Object().DestroyNow();
}
