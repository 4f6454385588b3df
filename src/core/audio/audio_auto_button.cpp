/*
 * Looks once a frame for a pressed control and plays the shared click over whatever the channel is
 * playing.
 */
#include "core/audio/audio_access.h"
#include "core/input/pressed_control.h"
#include "engine/scene/describe.h"

/// Plays a click for every press on a control.
class AudioAutoButton final : public engine::Component {
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

private:
    void OnLateUpdate() override {
        // The hub's audio access must be registered before this first runs.
        auto& audio = *VNCore::Arbor::Audio();
        if (audio.SFXEnabled() && VNCore::Input::WasControlPressed(DONT_TRIGGER_AUTO_SOUND_TAG)) {
            audio.PlayOneShotSFX(audio.AudioSoundList().AutoButton);
        }
    }
};

PARADE_COMPONENT(AudioAutoButton);
