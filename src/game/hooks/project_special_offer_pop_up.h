#pragma once

#include "engine/scene/component.h"

/// Sits on the special offer's template, so that the game can tell when that pop-up is open.
class ProjectSpecialOfferPopUp final : public engine::Component {
public:
    static bool IsEnabled() { return s_enabled; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline bool s_enabled = false;
};
