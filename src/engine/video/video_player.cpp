/*
 * Takes a video from opening to its last picture and keeps picture, sound and state in step. Play
 * may come before the file is ready: m_playing remembers the wish, and FinishPreparing then starts
 * the pass. While playing, OnUpdate advances m_time, shows the picture that is due and asks the
 * stream whether the pass is over. Stop returns to IDLE from any state, and Prepare works only
 * from there.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/base/time.h"
#include "engine/render/render_texture.h"
#include "engine/scene/describe.h"
#include "engine/video/video_stream.h"

namespace engine {

PARADE_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string path) {
    Stop();
    m_path = std::move(path);
}

void VideoPlayer::SetTargetAudioSource(AudioSource* source) {
    m_audioSource = source;
}

void VideoPlayer::SetDirectAudioMute(bool mute) {
    m_directMute = mute;
    if (m_directVoice) m_directVoice->volume = mute ? 0 : 1;
}

void VideoPlayer::Prepare() {
    // A failed player is not IDLE, so it needs Stop or SetUrl before it can try again.
    if (m_state != State::IDLE) return;
    m_state = State::PREPARING;
    m_stream = VideoStream::Open(m_path, m_audioOutput != AudioOutput::NONE);
}

void VideoPlayer::Play() {
    if (std::exchange(m_playing, true)) return;
    if (IsPrepared()) {
        StartPass();
    } else {
        Prepare();
    }
}

void VideoPlayer::Stop() {
    // Must come before m_sound is cleared, because StopSound recognises its own clip by it. The
    // texture is kept, so the last picture stays visible.
    StopSound();
    m_state = State::IDLE;
    m_playing = false;
    m_stream = nullptr;
    m_sound = nullptr;
}

void VideoPlayer::OnUpdate() {
    if (m_state == State::PREPARING) {
        FinishPreparing();
    } else if (IsPlaying() && m_stream->GetState() == VideoStream::State::FAILED) {
        Fail();
    } else if (IsPlaying()) {
        m_time += Time::UnscaledDelta();
        ShowDueFrame();
        // Pictures are taken first, since the end of the pass waits behind them in the stream's
        // queue.
        if (!m_stream->TakeEndOfPassAt(m_time)) return;
        // A video that ends stays prepared with its stream open, so a later Play starts the next
        // pass without opening the file again.
        m_playing = m_looping;
        if (m_playing) StartPass();
    }
}

void VideoPlayer::FinishPreparing() {
    if (m_stream->GetState() == VideoStream::State::OPENING) return;
    if (m_stream->GetState() == VideoStream::State::FAILED) {
        Fail();
        return;
    }

    m_state = State::PREPARED;
    m_frameCount = m_stream->FrameCount();
    std::vector<std::int16_t> samples = m_stream->TakeSound();
    if (!samples.empty()) m_sound = std::make_shared<AudioClip>(std::move(samples));
    m_time = 0;
    // The first picture of a pass has time 0, so it appears here even if nobody has called Play.
    ShowDueFrame();
    if (m_playing) StartPass();
}

void VideoPlayer::Fail() {
    Stop();
    // Set after Stop, which leaves IDLE behind. The event goes last, so a listener can set another
    // file and play it without its state being overwritten.
    m_state = State::FAILED;
    Failed.Send();
}

void VideoPlayer::ShowDueFrame() {
    // Late pictures are skipped: if those for 0.04 and 0.08 are both due, only the second reaches
    // the texture.
    std::optional<VideoStream::Picture> due;
    while (auto next = m_stream->TakePictureDueAt(m_time)) due = std::move(next);
    if (!due) return;

    m_frame = due->number;
    Bitmap bitmap{due->frame.width, due->frame.height, std::move(due->frame.pixels)};
    if (m_texture) {
        m_texture->SetPixels(std::move(bitmap));
    } else {
        m_texture = std::make_shared<Texture>(std::move(bitmap));
    }
    if (m_targetTexture) m_targetTexture->CopyFrom(*m_texture);
}

// The sound starts afresh with each pass, so it cannot drift from the picture.
void VideoPlayer::StartPass() {
    m_time = 0;
    StopSound();
    if (!m_sound) return;
    if (m_audioOutput == AudioOutput::DIRECT) {
        m_directVoice = std::make_shared<Voice>(m_sound, 1.0f, 0.0f);
        // Done before the voice is added, so a muted video is not heard even briefly.
        SetDirectAudioMute(m_directMute);
        Audio::Add(m_directVoice);
    } else if (m_audioSource) {
        m_audioSource->SetClip(m_sound);
        m_audioSource->Play();
    }
}

void VideoPlayer::StopSound() {
    if (m_directVoice) std::exchange(m_directVoice, nullptr)->Stop();
    // The source is left alone if it has been given another clip since.
    if (m_sound && m_audioSource && m_audioSource->Clip() == m_sound) m_audioSource->Stop();
}

}  // namespace engine
