/*
 * Ties the names of two backend record types to the classes that represent them, so that the
 * factory can look them up by name.
 */
#include "game/hooks/project_server_interface.h"

#include "backend/model/server_object_factory.h"
#include "engine/scene/describe.h"
#include "game/levels/level_requests.h"

using VNServer::Server::ServerObjectFactory;

PARADE_COMPONENT(ProjectServerInterface);

void ProjectServerInterface::RegisterServerObjects() {
    ServerObjectFactory::RegisterType<GameRequests::Level>("parade_level");
    ServerObjectFactory::RegisterType<GameRequests::LevelOrder>("level_order");
}
