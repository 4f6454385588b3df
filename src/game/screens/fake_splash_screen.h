#pragma once

#include "engine/scene/component.h"

/// Keeps the loading screen up until the director has started, then removes its object.
class FakeSplashScreen : public engine::Component {
private:
    void OnCreate() override;
    void Leave();
};
