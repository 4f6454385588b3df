/*
 * Supplies the manager with the consent question and its pop-up prefab from a scene component. The
 * manager reads both during Initialise and keeps its own handles, so a later change here does not
 * reach it.
 */
#pragma once

#include "analytics/consent/gdpr_manager.h"
#include "engine/scene/component.h"

namespace VNGDPR::Interface {

/// Where the designer names the consent question and its pop-up.
class GDPRInterface final : public engine::Component, public GDPR::GDPRManager::IDelegate {
public:
    static void Describe(engine::TypeBuilder<GDPRInterface>& type);

    engine::Asset<GDPR::GDPRData> GetGDPRData() const override { return m_gdprData; }
    engine::Asset<engine::Prefab> GetGDPRPopUpPrefab() const override { return m_prefabGDPR; }

private:
    engine::Asset<GDPR::GDPRData> m_gdprData;
    engine::Asset<engine::Prefab> m_prefabGDPR;
};

}  // namespace VNGDPR::Interface
