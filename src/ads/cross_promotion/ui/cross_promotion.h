#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/cross_promotion/cross_promotion_location.h"
#include "core/utils/base_behaviour.h"

namespace engine {
class AudioSource;
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace engine

namespace VNCore::UI {
class LoadingSpinnerWidget;
}

namespace VNCrossPromotion::UI {

using VNCrossPromotion::CrossPromotion::CrossPromotionLocation;

/// Plays a location's current ad, as its video if that is downloaded and else as its picture, and moves the location
/// on. The ambient slot, the banner and the pop-up each have one on their own object.
class CrossPromotion final : public VNCore::Utils::BaseBehaviour {
public:
    /// Seconds at each end of a video in continuous play.
    static constexpr float FADE_TIME = 0.5f;
    /// Milliseconds for which a picture shows when neither its ad nor the settings say.
    static constexpr std::int64_t DEFAULT_IMAGE_DISPLAY_TIME = 8000;
    /// The least that a picture or a pause lasts, whatever its ad says, so that a looping list rests.
    static constexpr std::int64_t SHORTEST_DISPLAY_TIME = 1000;

    /// Another object that is switched with the view: on while the view shows or, without `show`, while it hides.
    struct VisualDependency {
        bool show = true;
        engine::Handle<engine::SceneObject> gameObject;
    };

    static void Describe(engine::TypeBuilder<CrossPromotion>& type);

    void Initialize(CrossPromotionLocation* location, std::vector<VisualDependency> visualDependencies);
    CrossPromotionLocation* Location() const { return m_adLocation.Get(); }

    /// Plays one ad or, with `continuedPlay`, one after another. When nothing can be played, both callbacks run at
    /// once, the played one first.
    void PlayAd(engine::Action videoPlayedCallback, engine::Action videoErrorCallback, bool continuedPlay);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Mute(bool mute);
    /// Opens the current ad's link.
    void PressedAdd();

    /// "" without a current ad.
    std::string GetCurrentAdAnalyticName() const;
    /// Sends a named event about the current ad.
    void SendAdEvent(std::string_view eventName, const std::string& analyticsLocation) const;
    bool HasVideosToShow() const { return false; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void HandleAdStartedShow() { Mute(true); }
    void HandleAdShown(const std::string& /*location*/) { Mute(false); }

    void PlayAdInternal(bool replay);
    void AfterPlayActions();
    void FinishPlay();
    void CheckWhatPlayNext();
    void TryCacheNextVideo() { m_adLocation->CacheNext(); }

    engine::Routine PlayVideo(std::string videoPath);
    void AddVideoPlayer();
    void Fade();

    void LoadImage();
    void FinishLoadingImage(engine::Asset<engine::Texture> texture);
    void LoadImageError();
    engine::Routine StartStaticAd();
    void StartWaitCoroutine();
    engine::Routine WaitTime(std::int64_t milliseconds);

    void Present(engine::Asset<engine::Texture> texture, float alpha);
    void SetVisible(bool visible);

    engine::Handle<engine::RawImage> m_image;
    /// These two are optional.
    engine::Handle<engine::SceneObject> m_visualContainer;
    engine::Handle<VNCore::UI::LoadingSpinnerWidget> m_loadingSpinner;

    engine::Handle<engine::VideoPlayer> m_videoPlayer;
    /// The repeats of the current ad that have been counted.
    int m_currentLoopCounter = 0;
    engine::Handle<engine::AudioSource> m_audioSource;
    engine::Handle<CrossPromotionLocation> m_adLocation;
    bool m_continuedPlay = false;
    engine::Action m_videoPlayedCallback;
    engine::Action m_videoErrorCallback;
    engine::Asset<engine::Texture> m_texture;
    bool m_imageLoading = false;
    std::vector<VisualDependency> m_visualDependencies;
};

}  // namespace VNCrossPromotion::UI
