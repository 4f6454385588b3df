#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class AudioSource;
class RenderTexture;
class Texture;
class VideoStream;
class Voice;

/// Plays a local video file into a texture, on unscaled time. The file is decoded on worker threads by the video
/// plug-in. It never starts by itself, and switching it off stops it.
class VideoPlayer : public Component {
public:
    enum class AudioOutput {
        NONE,
        /// Through no mixer group, so it sounds while the game's own sound is held down for an ad.
        DIRECT,
        /// As the clip of the target audio source.
        AUDIO_SOURCE
    };

    VideoPlayer();
    ~VideoPlayer() override;

    /// The file does not decode, or the plug-in is missing. The player then never becomes prepared.
    Event<> Failed;

    /// The path of a local file. Stops what was playing.
    void SetUrl(std::string path);
    void SetLooping(bool looping) { m_looping = looping; }
    /// Counts from the next Prepare.
    void SetAudioOutput(AudioOutput output) { m_audioOutput = output; }
    void SetTargetAudioSource(AudioSource* source);
    void SetDirectAudioMute(bool mute);
    /// Each picture is also stretched over this texture.
    void SetTargetTexture(Asset<RenderTexture> target) { m_targetTexture = std::move(target); }

    /// Opens the file and decodes its first picture, which takes at least a frame.
    void Prepare();
    bool IsPrepared() const { return m_state == State::PREPARED; }
    bool HasFailed() const { return m_state == State::FAILED; }

    /// From the start, as soon as it is prepared.
    void Play();
    /// Also closes the file.
    void Stop();
    /// From Play until the end of a video that does not loop.
    bool IsPlaying() const { return m_playing && IsPrepared(); }

    /// The current picture at the video's own size. Null until it is prepared; the same texture from then on.
    const Asset<Texture>& GetTexture() const { return m_texture; }
    /// The number of the current picture, from 0.
    std::int64_t Frame() const { return m_frame; }
    std::int64_t FrameCount() const { return m_frameCount; }

private:
    enum class State { IDLE, PREPARING, PREPARED, FAILED };

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void FinishPreparing();
    void Fail();
    void ShowDueFrame();
    void StartPass();
    void StopSound();

    std::string m_path;
    bool m_looping = false;
    AudioOutput m_audioOutput = AudioOutput::DIRECT;
    Handle<AudioSource> m_audioSource;
    bool m_directMute = false;
    Asset<RenderTexture> m_targetTexture;

    State m_state = State::IDLE;
    bool m_playing = false;
    std::shared_ptr<VideoStream> m_stream;
    /// Seconds into the current pass.
    double m_time = 0;
    std::int64_t m_frame = 0;
    std::int64_t m_frameCount = 0;
    Asset<Texture> m_texture;
    Asset<AudioClip> m_sound;
    std::shared_ptr<Voice> m_directVoice;
};

}  // namespace engine
