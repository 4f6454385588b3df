#pragma once

#include "engine/scene/component.h"

namespace VNGameplay {

/// Starts the analytics and crash-report SDKs, and fixes the frame rate. The designer places it in the first scene.
class Analytics final : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace VNGameplay
