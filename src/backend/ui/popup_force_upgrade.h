#pragma once

#include "core/ui/pop_up_base.h"

namespace VNServer::UI {

/// Tells the player that the backend no longer serves this version. It stays open.
class PopupForceUpgrade final : public VNCore::UI::PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/ForceUpgradePopup";

    static void Describe(engine::TypeBuilder<PopupForceUpgrade>& type);

    /// Opens the game's store page.
    void OnUpgradePressed();

private:
    void OnCreate() override;
};

}  // namespace VNServer::UI
