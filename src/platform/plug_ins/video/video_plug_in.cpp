#include <algorithm>
#include <cstring>

#include "platform/plug_ins/video/track.h"
#include "platform/plug_ins/video_decoder.h"

namespace platform::ffmpeg {
namespace {

// Larger pictures are scaled down to this.
constexpr int LONGEST_SIDE = 1920;
constexpr std::size_t LONGEST_SOUND_SECONDS = 180;
constexpr int BYTES_PER_PIXEL = 4;

Owned<SwrContext> MonoResampler(const AVFrame& frame, int sampleRate) {
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, sampleRate, const_cast<AVChannelLayout*>(&frame.ch_layout),
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    Owned<SwrContext> resampler(made);
    if (!resampler || swr_init(resampler.get()) < 0) return nullptr;
    return resampler;
}

class Decoder final : public VideoDecoder {
public:
    Decoder(std::string path, std::unique_ptr<Track> pictures)
        : m_path(std::move(path)), m_pictures(std::move(pictures)) {}

    double Length() const override { return Seconds(m_pictures->Stream().duration); }
    std::int64_t FrameCount() const override { return m_pictures->Stream().nb_frames; }
    void Rewind() override { m_pictures->Rewind(); }

    std::optional<VideoFrame> NextFrame() override {
        const AVFrame* source = m_pictures->NextFrame();
        const Owned<AVFrame> rgba = source ? ToRgba(*source) : nullptr;
        if (!rgba) return std::nullopt;

        if (!m_firstTime) m_firstTime = Seconds(source->best_effort_timestamp);
        VideoFrame frame{rgba->width, rgba->height, {}, Seconds(source->best_effort_timestamp) - *m_firstTime};
        const std::ptrdiff_t rowBytes = std::ptrdiff_t{frame.width} * BYTES_PER_PIXEL;
        frame.pixels.resize(rowBytes * frame.height);
        for (std::ptrdiff_t row = 0; row < frame.height; ++row) {
            std::memcpy(&frame.pixels[row * rowBytes], rgba->data[0] + row * rgba->linesize[0], rowBytes);
        }
        return frame;
    }

    std::vector<std::int16_t> ReadSound(int sampleRate) override {
        std::vector<std::int16_t> samples;
        const std::unique_ptr<Track> sound = Track::Open(m_path, AVMEDIA_TYPE_AUDIO);
        const AVFrame* frame = sound ? sound->NextFrame() : nullptr;
        const Owned<SwrContext> resampler = frame ? MonoResampler(*frame, sampleRate) : nullptr;
        if (!resampler) return samples;

        for (; frame && samples.size() < LONGEST_SOUND_SECONDS * sampleRate; frame = sound->NextFrame()) {
            const Owned<AVFrame> mono(av_frame_alloc());
            mono->ch_layout = AV_CHANNEL_LAYOUT_MONO;
            mono->format = AV_SAMPLE_FMT_S16;
            mono->sample_rate = sampleRate;
            // This refuses a frame whose format differs from the first one's.
            if (swr_convert_frame(resampler.get(), mono.get(), frame) < 0) break;
            const auto* first = reinterpret_cast<const std::int16_t*>(mono->data[0]);
            samples.insert(samples.end(), first, first + mono->nb_samples);
        }
        return samples;
    }

private:
    double Seconds(std::int64_t ticks) const {
        return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(m_pictures->Stream().time_base);
    }

    // Into a frame of FFmpeg's own, because the scaler writes past the ends of rows.
    Owned<AVFrame> ToRgba(const AVFrame& source) {
        const double scale = std::min(1.0, double{LONGEST_SIDE} / std::max(source.width, source.height));
        Owned<AVFrame> rgba(av_frame_alloc());
        rgba->width = std::max(1, static_cast<int>(source.width * scale));
        rgba->height = std::max(1, static_cast<int>(source.height * scale));
        rgba->format = AV_PIX_FMT_RGBA;
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), source.width, source.height,
                                            static_cast<AVPixelFormat>(source.format), rgba->width, rgba->height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler || sws_scale_frame(m_scaler.get(), rgba.get(), &source) < 0) return nullptr;
        return rgba;
    }

    std::string m_path;
    std::unique_ptr<Track> m_pictures;
    Owned<SwsContext> m_scaler;
    std::optional<double> m_firstTime;
};

class PlugIn final : public VideoPlugIn {
public:
    PlugIn() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<VideoDecoder> Open(const std::string& path) override {
        std::unique_ptr<Track> pictures = Track::Open(path, AVMEDIA_TYPE_VIDEO);
        return pictures ? std::make_unique<Decoder>(path, std::move(pictures)) : nullptr;
    }
};

}  // namespace
}  // namespace platform::ffmpeg

extern "C" [[gnu::visibility("default")]] void* ParadePlugIn() {
    static platform::ffmpeg::PlugIn plugIn;
    return static_cast<platform::VideoPlugIn*>(&plugIn);
}
