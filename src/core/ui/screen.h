#pragma once

#include "engine/scene/component.h"

namespace VNUserInterface {

/// Base of every full screen; it sits on the template's root. A subclass's Describe starts with `type.Base<Screen>()`.
class Screen : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Screen>& type);

    /// For a back button and a background area. Both pop the screen.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

}  // namespace VNUserInterface
