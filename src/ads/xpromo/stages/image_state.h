#pragma once

#include "ads/xpromo/stages/screen_state.h"

namespace VNXPromo::UI {

/// A stage that shows a still picture, as large as fits the screen.
class XPromoImageState final : public XPromoScreenState {
public:
    XPromoImageState(const StageSetup& setup, bool hasCTA) : XPromoScreenState(setup, hasCTA, "Image State GB") {}

private:
    bool CreatePicture(engine::SceneObject& screen) override;
};

}  // namespace VNXPromo::UI
