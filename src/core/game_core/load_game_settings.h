#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace VNGameCore::LoadGame {

/// Holds the loading screen until the remote settings arrive or a short wait runs out.
class VNLoadGameSettings final : public engine::Component {
public:
    static constexpr std::int64_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr std::int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    /// Epoch milliseconds; -1 until the wait starts.
    static inline std::int64_t LoadingStartTime = -1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void HandleGameSettingsUpdated();
    void Finish(bool settingsReceived);

    float m_timeRemaining = 0;
    bool m_counting = false;
};

}  // namespace VNGameCore::LoadGame
