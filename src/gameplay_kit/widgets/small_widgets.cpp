/*
 * Holds small components that share no state with each other: a sound button, a chooser of
 * palettes by level, and a camera fitter, beside a check of the screen's shape. The button keeps
 * no switch of its own but reads the audio settings each time it is pressed or shown.
 */
#include "gameplay_kit/widgets/small_widgets.h"

#include "core/audio/audio_access.h"
#include "engine/camera/camera.h"
#include "engine/render/display.h"
#include "engine/scene/describe.h"

using namespace engine;
using VNCore::Arbor;

namespace VNGameplay {

PARADE_COMPONENT(SoundToggleWidget);
PARADE_COMPONENT(SimplePaletteManager);
PARADE_COMPONENT(AndroidAdIcon);
PARADE_COMPONENT(CameraAutoFit);

namespace {

/// Width over height.
constexpr float FITTED_ASPECT = 0.56097174f;

}  // namespace

void SoundToggleWidget::Describe(TypeBuilder<SoundToggleWidget>& type) {
    type.Field("on", &SoundToggleWidget::m_on)
        .Field("off", &SoundToggleWidget::m_off)
        .Action("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    // The new value is taken from the music and written to both switches, so if the two differ,
    // one press brings them together.
    const bool enabled = !Arbor::Audio()->MusicEnabled();
    Arbor::Audio()->SetMusicEnabled(enabled);
    Arbor::Audio()->SetSFXEnabled(enabled);
    ShowState();
}

void SoundToggleWidget::ShowState() const {
    const bool enabled = Arbor::Audio()->MusicEnabled();
    m_on->SetActive(enabled);
    m_off->SetActive(!enabled);
}

void SimplePaletteScriptable::Describe(TypeBuilder<SimplePaletteScriptable>& type) {
    type.Field("name", &SimplePaletteScriptable::name);
}

void SimplePaletteManager::Describe(TypeBuilder<SimplePaletteManager>& type) {
    type.Field("palettes", &SimplePaletteManager::m_palettes);
}

Asset<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    if (m_palettes.empty() || levelIndex < 0) return nullptr;
    // Levels wrap round: with 3 palettes, level 7 gets index 1. The test above must come first,
    // since an empty list would mean a division by zero.
    return m_palettes[static_cast<std::size_t>(levelIndex) % m_palettes.size()];
}

void CameraAutoFit::OnStart() {
    // A screen of aspect 0.75 gives a widening of about 1.337: the width becomes 0.748, the height
    // stays 1, and bands of 0.126 are left at both sides. A narrower screen keeps its full width
    // and gets its bands above and below.
    const float widening = Display::Aspect() / FITTED_ASPECT;
    const float width = std::min(1 / widening, 1.0f);
    const float height = std::min(widening, 1.0f);
    Handle(Object().GetComponent<Camera>())->SetViewport({(1 - width) / 2, (1 - height) / 2, width, height});
}

bool CameraUtils::PlayingOnLargeDevice() {
    // Compares shape, not size: 1080 by 2340 passes, 1080 by 1920 does not.
    return Display::Size().y / Display::Size().x > STANDARD_ASPECT;
}

}  // namespace VNGameplay
