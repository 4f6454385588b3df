#pragma once

#include <string>

#include "core/ui/pop_up_base.h"

namespace engine {
class Text;
}

namespace VNCore::UI {

/// Shows one message; unless it is given another, that there is no connection.
class PopUpInfo final : public PopUpBase {
public:
    static void Describe(engine::TypeBuilder<PopUpInfo>& type);

    void Init(const std::string& overrideBodyText);

private:
    engine::Handle<engine::Text> m_bodyText;
};

/// Stays until the device is online again.
class PopUpForceConnection final : public PopUpBase {
public:
    /// Seconds of game time between checks.
    static constexpr float CHECK_TIME = 1;

    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnUpdate() override;

    float m_timer = CHECK_TIME;
};

}  // namespace VNCore::UI
