#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/render/bitmap.h"
#include "platform/plug_ins/video/ffmpeg.h"
#include "platform/window.h"

namespace film {

/// Writes H.264 pictures and mono AAC sound into an MP4 file. Every failure throws std::runtime_error.
class Mp4Writer {
public:
    static constexpr int FRAMES_PER_SECOND = 30;

    /// `sound` is at AudioClip::SAMPLE_RATE; an empty one makes no track.
    Mp4Writer(const std::string& path, platform::PixelSize size, std::span<const std::int16_t> sound);

    /// Scaled to the film's size.
    void AddPicture(const engine::Bitmap& picture);
    void Finish();

private:
    template <class T>
    using Owned = platform::ffmpeg::Owned<T>;

    struct Track {
        Owned<AVCodecContext> codec;
        AVStream* stream = nullptr;
    };
    struct CloseOutput {
        void operator()(AVFormatContext* output) const;
    };

    Track AddTrack(Owned<AVCodecContext> codec);
    void AddSound(std::span<const std::int16_t> sound);
    /// No frame drains the encoder.
    void Encode(const Track& track, const AVFrame* frame);

    std::unique_ptr<AVFormatContext, CloseOutput> m_output;
    Track m_pictures;
    Track m_sound;
    std::int64_t m_pictureCount = 0;
};

}  // namespace film
