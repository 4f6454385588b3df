/*
 * Registers the component with the engine and ties three names to the members that hold the
 * designer's assets.
 */
#include "backend/server_interface.h"

#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(ServerInterface);

void ServerInterface::Describe(TypeBuilder<ServerInterface>& type) {
    type.Field("prefabForceUpgradePopUp", &ServerInterface::m_prefabForceUpgradePopUp)
        .Field("prefabForceABSystem", &ServerInterface::m_prefabForceABSystem)
        .Field("clientAB", &ServerInterface::m_clientAB);
}
