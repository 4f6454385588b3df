#pragma once

namespace VNServer::Server {

/// Makes the built-in cache resource from the default settings and the level catalogue, so that the game is whole
/// before any backend has answered. Its records carry no "updated_on", so every fetched copy is newer. An application
/// that ships a snapshot of its own keeps that one.
void InstallBuiltInCache();

}  // namespace VNServer::Server
