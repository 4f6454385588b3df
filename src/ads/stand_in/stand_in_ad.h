#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNAds::StandIn {

/// What the stand-in SDK puts on screen: a station notice marked as a test ad. One that plays a video counts down to
/// its reward, and can be closed before that.
class StandInAd final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StandInAd>& type);

    /// Shows one of the template's notices; the number wraps round.
    void ShowNotice(std::size_t number);
    void PlayVideo(float seconds);
    bool IsCountingDown() const { return m_secondsLeft > 0; }

    void Click() { Clicked.Send(); }
    void Close();

    engine::Event<> Clicked;
    engine::Event<> Rewarded;
    engine::Event<> Closed;

private:
    void OnUpdate() override;
    void ShowCountdown();

    std::vector<engine::Handle<engine::SceneObject>> m_notices;
    engine::Handle<engine::SceneObject> m_whileCounting;
    engine::Handle<engine::SceneObject> m_onceRewarded;
    engine::Handle<engine::Text> m_countdown;
    engine::Handle<engine::Image> m_progress;

    float m_videoSeconds = 0;
    float m_secondsLeft = 0;
};

}  // namespace VNAds::StandIn
