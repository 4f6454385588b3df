#pragma once

#include "backend/client/server.h"
#include "backend/player/client_ab_test_system.h"
#include "engine/scene/component.h"

/// What the designer gives the backend client. A game with record types of its own derives from it.
class ServerInterface : public engine::Component, public VNServer::Server::Server::IDelegate {
public:
    static void Describe(engine::TypeBuilder<ServerInterface>& type);

    void RegisterServerObjects() override {}
    engine::Asset<engine::Prefab> GetForceUpgradePopUp() const override { return m_prefabForceUpgradePopUp; }
    engine::Asset<engine::Prefab> GetForceABSystemPrefab() const override { return m_prefabForceABSystem; }
    const engine::Asset<VNServer::ClientAB::ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

private:
    engine::Asset<engine::Prefab> m_prefabForceUpgradePopUp;
    engine::Asset<engine::Prefab> m_prefabForceABSystem;
    engine::Asset<VNServer::ClientAB::ClientABTestScriptable> m_clientAB;
};
