#pragma once

#include "ads/xpromo/stages/screen_state.h"
#include "engine/assets/asset.h"

namespace engine {
class Texture;
}

namespace VNXPromo::UI {

/// A stage that shows a still picture, as large as fits the screen.
class XPromoImageState final : public XPromoScreenState {
public:
    XPromoImageState(const StageSetup& setup, bool hasCTA) : XPromoScreenState(setup, hasCTA, "Image State GB") {}

    /// Of a PNG or a JPEG file; null when it is missing or does not decode.
    static engine::Asset<engine::Texture> LoadPNG(const std::string& filePath);

private:
    bool CreatePicture(engine::SceneObject& screen) override;
};

}  // namespace VNXPromo::UI
