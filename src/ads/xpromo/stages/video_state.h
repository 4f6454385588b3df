#pragma once

#include "ads/xpromo/stages/screen_state.h"

namespace engine {
class VideoPlayer;
}

namespace VNXPromo::UI {

/// A stage that plays a video in a loop, stretched over the screen.
class XPromoVideoState final : public XPromoScreenState {
public:
    XPromoVideoState(const StageSetup& setup, bool hasCTA) : XPromoScreenState(setup, hasCTA, "Video State GB") {}

    void OnStart() override;

private:
    bool CreatePicture(engine::SceneObject& screen) override;
    void OnAudioOnOff(bool status);

    engine::Handle<engine::VideoPlayer> m_videoPlayerComponent;
};

}  // namespace VNXPromo::UI
