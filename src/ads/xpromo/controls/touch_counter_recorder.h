#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

/// Counts where the player touches a promotional ad, on a coarse grid over the screen.
class TouchCounterRecorder final : public engine::Component {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 10;

    /// With `isHTML` it leaves the pointer alone, and a page reports the touches.
    void StartHeatMap(bool isHTML);
    /// Also records again.
    void ResetHeatMap();
    void StopHeatMap() { m_startedHeatMap = false; }

    /// Counts a touch in pixels from the top left, even while not recording.
    void UpdateCounter(float mousePositionX, float mousePositionY);
    /// The same, from the bottom left.
    void RecordMousePress(float x, float y);

    /// One byte a cell, which stops at 255, in rows from the top left.
    std::string GetBase64() const;

private:
    void OnUpdate() override;

    std::array<std::uint8_t, std::size_t{COLUMNS} * ROWS> m_gridCounterData{};
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};
