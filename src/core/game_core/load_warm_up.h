#pragma once

#include "engine/scene/component.h"

namespace VNGameCore::LoadGame {

/// Holds the loading screen while the renderer compiles, one piece a frame, what the game's screens will draw with,
/// so that none of them stalls on its first showing. It holds only once the compiling has begun, so a game that does
/// not draw is never held.
class VNLoadWarmUp final : public engine::Component {
private:
    void OnUpdate() override;

    bool m_isRegistered = false;
};

}  // namespace VNGameCore::LoadGame
