/*
 * Turns the renderer's warm-up state into one register and one unregister call on the game core,
 * polled on each update.
 */
#include "core/game_core/load_warm_up.h"

#include "core/game_core/game_core_access.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"

namespace VNGameCore::LoadGame {

using VNCore::Arbor;

void VNLoadWarmUp::OnUpdate() {
    const bool isWarmingUp = engine::Rendering::IsWarmingUp();
    // Only a later update unregisters, so an object that is about to go must not become a blocker.
    if (isWarmingUp && !m_isRegistered && !Object().IsDoomed()) {
        m_isRegistered = true;
        Arbor::GameCore()->RegisterObject(this);
    } else if (!isWarmingUp && m_isRegistered) {
        m_isRegistered = false;
        Arbor::GameCore()->UnregisterObject(this);
    }
}

}  // namespace VNGameCore::LoadGame
