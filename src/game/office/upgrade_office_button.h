#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// Wraps the start screen's upgrade button: it steps aside while the new furniture arrives, then offers the next level
/// for a video.
class UpgradeOfficeButton : public engine::Component {
public:
    static constexpr float SHOW_POP_UP_DELAY = 2;
    static constexpr float SHOW_BUTTON_DELAY = 3;

    static void Describe(engine::TypeBuilder<UpgradeOfficeButton>& type);

    void EnableVisual(bool shown);
    void ShowPopUp();
    void ShowButton() { EnableVisual(true); }

private:
    void OnCreate() override;
    void UpgradeUpgraded(const std::string& name);

    engine::Handle<engine::CanvasGroup> m_visual;
};
