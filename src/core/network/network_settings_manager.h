#pragma once

#include "core/ui/core_ui.h"

namespace VNCore::Network {

class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;

    /// Whether the device has no way to the internet, for whatever reason.
    virtual bool IsAirplaneMode() const;
};

/// Decides whether play may go on without a network.
class NetworkSettingsManager final : public engine::Tracked {
public:
    void Initialise(UI::CoreUI::IDelegate* del) { m_delegate = del; }

    const NetworkSettings& Settings() const { return m_settings; }
    bool IsInAirplaneMode() const { return m_settings.IsAirplaneMode(); }
    /// On a no, a pop-up waits for the network and then runs `closedCallback`.
    bool CheckCanPlay(engine::Action closedCallback);

private:
    NetworkSettings m_settings;
    UI::CoreUI::IDelegate* m_delegate = nullptr;
};

}  // namespace VNCore::Network
