#pragma once

#include <vector>

#include "core/utils/mono_singleton.h"

namespace VNGameplay {

/// One button for the music and the sound effects together. It shows, and toggles from, the music's switch.
class SoundToggleWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoundToggleWidget>& type);

    void OnMusicTooglePressed();

private:
    void OnStart() override { ShowState(); }
    void ShowState() const;

    engine::Handle<engine::SceneObject> m_on;
    engine::Handle<engine::SceneObject> m_off;
};

/// A palette as the kit knows it: an asset with a name. What is in it is up to the game.
struct SimplePaletteScriptable : engine::NamedAsset {
    static void Describe(engine::TypeBuilder<SimplePaletteScriptable>& type);
};

/// Gives the levels their palettes in turn.
class SimplePaletteManager : public VNCore::Utils::MonoSingleton<SimplePaletteManager> {
public:
    static void Describe(engine::TypeBuilder<SimplePaletteManager>& type);

    /// Null without palettes, and for a level below 0.
    virtual engine::Asset<SimplePaletteScriptable> GetPaletteForLevel(int levelIndex) const;

private:
    std::vector<engine::Asset<SimplePaletteScriptable>> m_palettes;
};

/// Marks the icon of a video button, and does nothing.
class AndroidAdIcon : public VNCore::Utils::BaseBehaviour {};

/// Gives the camera beside it the shape of a standard phone at its first frame, with bands where the screen differs.
class CameraAutoFit : public engine::Component {
private:
    void OnStart() override;
};

struct CameraUtils {
    /// Height over width.
    static constexpr float STANDARD_ASPECT = 1.8f;

    static bool PlayingOnLargeDevice();
};

}  // namespace VNGameplay
