/*
 * Plays the cached video into a texture that an image stretched over the screen displays. The base
 * class calls CreatePicture while it builds the screen, and OnStart then connects the audio button
 * to the player. If playback fails, the close button is offered at once.
 */
#include "ads/xpromo/stages/video_state.h"

#include "ads/xpromo/xpromo_events.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace VNXPromo::UI {

using namespace engine;

namespace {

constexpr int SURFACE_SIZE = 512;

}  // namespace

void XPromoVideoState::OnStart() {
    XPromoScreenState::OnStart();
    Events::XPromoDisplayDriverEvents::OnAudioButtonClickedEvent.Subscribe(this, &XPromoVideoState::OnAudioOnOff);
}

bool XPromoVideoState::CreatePicture(SceneObject& screen) {
    const auto surface = std::make_shared<RenderTexture>(SURFACE_SIZE, SURFACE_SIZE);
    SceneObject& object = CreateStretched("Video Player GB", screen);
    RawImage& image = object.AddComponent<RawImage>();
    image.SetTexture(surface);
    image.SetRaycastTarget(false);

    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    m_videoPlayerComponent = &player;
    // Subscribed before the URL is set, so that a failure in loading or starting is not missed.
    player.Failed.Subscribe(this, &XPromoVideoState::OfferCloseAtOnce);
    player.SetTargetTexture(surface);
    player.SetLooping(true);
    player.SetUrl(CachedPath());
    player.Play();
    return true;
}

void XPromoVideoState::OnAudioOnOff(bool status) {
    // A status of true means sound on, hence the negation.
    if (m_videoPlayerComponent) m_videoPlayerComponent->SetDirectAudioMute(!status);
}

}  // namespace VNXPromo::UI
