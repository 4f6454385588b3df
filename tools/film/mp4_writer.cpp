/*
 * Encodes pictures and sound with FFmpeg and interleaves the packets into one MP4 file. The
 * constructor opens the container, adds the tracks, writes the header and encodes the whole sound;
 * AddPicture then converts and encodes one picture at a time. Frames of both tracks pass through
 * Encode, which moves their times to the container's units. Finish has to follow the last picture,
 * because destruction only closes the output and frees it, without draining the picture encoder or
 * writing the trailer.
 */
#include "mp4_writer.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace film {

using engine::AudioClip;
using platform::ffmpeg::Owned;

namespace {

constexpr int SOUND_BITS_PER_SECOND = 48'000;
constexpr auto PICTURE_QUALITY = "26";

// The step completes a sentence that begins with "cannot", so callers pass a verb phrase such as
// "write the header".
void Check(bool succeeded, const std::string& step) {
    if (!succeeded) throw std::runtime_error("cannot " + step);
}

Owned<AVCodecContext> NewEncoder(AVCodecID id) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    Check(encoder != nullptr, std::string("encode ") + avcodec_get_name(id));
    return Owned<AVCodecContext>(avcodec_alloc_context3(encoder));
}

Owned<AVCodecContext> PictureEncoder(platform::PixelSize size) {
    Owned<AVCodecContext> codec = NewEncoder(AV_CODEC_ID_H264);
    codec->width = size.width;
    codec->height = size.height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Times count pictures: number 45 is shown at 45/30 = 1.5 seconds.
    codec->time_base = {1, Mp4Writer::FRAMES_PER_SECOND};
    // A constant rate factor holds the quality steady and lets the bit rate vary; a lower number
    // means better pictures and a larger file.
    av_opt_set(codec->priv_data, "crf", PICTURE_QUALITY, 0);
    av_opt_set(codec->priv_data, "tune", "animation", 0);
    return codec;
}

Owned<AVCodecContext> SoundEncoder() {
    Owned<AVCodecContext> codec = NewEncoder(AV_CODEC_ID_AAC);
    codec->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = AudioClip::SAMPLE_RATE;
    codec->time_base = {1, AudioClip::SAMPLE_RATE};
    codec->bit_rate = SOUND_BITS_PER_SECOND;
    return codec;
}

}  // namespace

// The file handle is reached through the context, so it is closed before the context is freed.
// avio_closep accepts a null handle, which is what it finds when the constructor throws before
// avio_open.
void Mp4Writer::CloseOutput::operator()(AVFormatContext* output) const {
    avio_closep(&output->pb);
    avformat_free_context(output);
}

Mp4Writer::Mp4Writer(const std::string& path, platform::PixelSize size, std::span<const std::int16_t> sound) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* output = nullptr;
    Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr) >= 0, "make an MP4 file");
    // Owned from here on, so a throw from any later step of the constructor still releases it.
    m_output.reset(output);
    output->flags |= AVFMT_FLAG_BITEXACT;

    // The header describes the tracks, so they are all added before it is written, and packets can
    // only follow it.
    m_pictures = AddTrack(PictureEncoder(size));
    if (!sound.empty()) m_sound = AddTrack(SoundEncoder());
    // The "file:" prefix keeps FFmpeg from taking a path with a colon in it for the name of a
    // protocol.
    Check(avio_open(&output->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE) >= 0, "write " + path);
    Check(avformat_write_header(output, nullptr) >= 0, "write the header");
    if (!sound.empty()) AddSound(sound);
}

Mp4Writer::Track Mp4Writer::AddTrack(Owned<AVCodecContext> codec) {
    // One thread gives the same bytes on every machine.
    codec->thread_count = 1;
    // MP4 keeps the codec's setup data in the file header, not in the stream. The flags count only
    // if they are set before avcodec_open2, which also produces the data that is copied into the
    // track below.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(codec.get(), nullptr, nullptr) >= 0, "start an encoder");
    AVStream* stream = avformat_new_stream(m_output.get(), nullptr);
    Check(stream && avcodec_parameters_from_context(stream->codecpar, codec.get()) >= 0, "add a track");
    stream->time_base = codec->time_base;
    return {std::move(codec), stream};
}

void Mp4Writer::AddSound(std::span<const std::int16_t> sound) {
    // The encoder sets its frame size when it is opened. With 1024 samples to a frame, 2500
    // samples go in as 1024, 1024 and 452; only the last frame may be short.
    const auto samplesPerFrame = static_cast<std::size_t>(m_sound.codec->frame_size);
    for (std::size_t start = 0; start < sound.size(); start += samplesPerFrame) {
        const auto samples = sound.subspan(start, std::min(samplesPerFrame, sound.size() - start));
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = static_cast<int>(samples.size());
        frame->pts = static_cast<std::int64_t>(start);
        Check(av_frame_get_buffer(frame.get(), 0) >= 0, "hold the sound");
        // Planar mono keeps all its samples in the first plane.
        std::ranges::transform(samples, reinterpret_cast<float*>(frame->data[0]),
                               [](std::int16_t sample) { return static_cast<float>(sample) / INT16_MAX; });
        Encode(m_sound, frame.get());
    }
    // The sound is complete, so its encoder is drained at once; nothing can be sent to it
    // afterwards.
    Encode(m_sound, nullptr);
}

void Mp4Writer::AddPicture(const engine::Bitmap& picture) {
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->width = m_pictures.codec->width;
    frame->height = m_pictures.codec->height;
    frame->format = AV_PIX_FMT_YUV420P;
    frame->pts = m_pictureCount++;
    // Made anew from each picture's own size, so the pictures need not match the film or one
    // another.
    const Owned<SwsContext> scaler(sws_getContext(picture.width, picture.height, AV_PIX_FMT_RGBA, frame->width,
                                                  frame->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                                                  nullptr));
    Check(scaler && av_frame_get_buffer(frame.get(), 0) >= 0, "convert a picture");
    const std::array<const std::uint8_t*, 4> planes{picture.pixels.data()};
    // RGBA is a single plane of 4 bytes a pixel with no padding between rows: 540 pixels make 2160
    // bytes. The other three planes stay null.
    const std::array<int, 4> rowBytes{picture.width * 4};
    sws_scale(scaler.get(), planes.data(), rowBytes.data(), 0, picture.height, frame->data, frame->linesize);
    Encode(m_pictures, frame.get());
}

void Mp4Writer::Finish() {
    // The encoder holds pictures back to reorder and compare them; those must come out before the
    // trailer closes the file.
    Encode(m_pictures, nullptr);
    Check(av_write_trailer(m_output.get()) >= 0, "finish the file");
}

void Mp4Writer::Encode(const Track& track, const AVFrame* frame) {
    Check(avcodec_send_frame(track.codec.get(), frame) >= 0, "encode");
    const Owned<AVPacket> packet(av_packet_alloc());
    // One frame may yield no packet, one or several. A negative result ends the loop, as when the
    // encoder wants more input or has been drained.
    while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
        // The address tells the tracks apart, so callers pass the member itself and not a copy.
        // The duration is one tick of the encoder's time base, and so has to be set before the
        // rescaling.
        if (&track == &m_pictures) packet->duration = 1;
        // Writing the header may change a stream's time base. If it became 1/15360, picture 2
        // would move from time 2 to 1024.
        av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // The call takes over the packet's data and leaves the packet blank for the next round. It
        // also holds packets back to order them by time, which the sound needs, since it is all
        // encoded before the first picture.
        Check(av_interleaved_write_frame(m_output.get(), packet.get()) >= 0, "write a packet");
    }
}

}  // namespace film
