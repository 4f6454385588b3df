/*
 * Presses become cells of a fixed grid of counters, which is exported as Base64. Both ways in end
 * in UpdateCounter, which measures from the top left.
 */
#include "ads/xpromo/controls/touch_counter_recorder.h"

#include <cmath>

#include "core/utils/encoding.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"

using namespace engine;

PARADE_COMPONENT(TouchCounterRecorder);

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    ResetHeatMap();
}

void TouchCounterRecorder::ResetHeatMap() {
    m_gridCounterData.fill(0);
    m_startedHeatMap = true;
}

void TouchCounterRecorder::OnUpdate() {
    if (!m_startedHeatMap || m_isHTML || !Input::WentDown()) return;
    RecordMousePress(Input::PointerPosition().x, Input::PointerPosition().y);
}

void TouchCounterRecorder::RecordMousePress(float x, float y) {
    // Pointer positions count up from the bottom, so y is flipped here.
    UpdateCounter(x, Display::Size().y - y);
}

void TouchCounterRecorder::UpdateCounter(float mousePositionX, float mousePositionY) {
    // On a 1000 by 2000 display, the point 450, 1900 gives column 2 and row 9, which is cell 47.
    // std::floor keeps a point just left of the screen at -1, where a plain cast would make it
    // column 0.
    const float column = std::floor(mousePositionX * COLUMNS / Display::Size().x);
    const float row = std::floor(mousePositionY * ROWS / Display::Size().y);
    const bool isInside = column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
    if (!isInside) return;

    std::uint8_t& cell = m_gridCounterData[static_cast<std::size_t>(row * COLUMNS + column)];
    if (cell < UINT8_MAX) ++cell;
}

std::string TouchCounterRecorder::GetBase64() const {
    return VNCore::Utils::ToBase64(std::string(m_gridCounterData.begin(), m_gridCounterData.end()));
}
