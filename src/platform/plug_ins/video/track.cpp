#include "platform/plug_ins/video/track.h"

#include <span>

namespace platform::ffmpeg {
namespace {

constexpr auto CODECS = "h264,hevc,mpeg4,aac,mp3float";
constexpr std::int64_t MOST_PIXELS = std::int64_t{4096} * 2304;

}  // namespace

std::unique_ptr<Track> Track::Open(const std::string& path, AVMediaType type) {
    auto track = std::make_unique<Track>();
    if (!track->OpenFile(path) || !track->OpenCodec(type)) return nullptr;
    return track;
}

// The file came from the network. Naming its format rules out playlists, the prefix keeps the path from being read as
// a URL, and the MP4 reader is told not to follow references to other files.
bool Track::OpenFile(const std::string& path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);
    AVFormatContext* input = nullptr;
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    const bool opened = mp4 && avformat_open_input(&input, ("file:" + path).c_str(), mp4, &options) >= 0;
    av_dict_free(&options);
    m_input.reset(input);
    return opened;
}

bool Track::OpenCodec(AVMediaType type) {
    for (AVStream* stream : std::span(m_input->streams, m_input->nb_streams)) {
        if (!m_stream && stream->codecpar->codec_type == type) {
            m_stream = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
    const AVCodec* decoder = m_stream ? avcodec_find_decoder(m_stream->codecpar->codec_id) : nullptr;
    if (!decoder) return false;

    m_codec.reset(avcodec_alloc_context3(decoder));
    if (!m_codec || avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar) < 0) return false;
    m_codec->codec_whitelist = av_strdup(CODECS);
    m_codec->max_pixels = MOST_PIXELS;
    m_codec->pkt_timebase = m_stream->time_base;
    return avcodec_open2(m_codec.get(), decoder, nullptr) >= 0;
}

const AVFrame* Track::NextFrame() {
    while (true) {
        const int result = avcodec_receive_frame(m_codec.get(), m_frame.get());
        if (result >= 0) return m_frame.get();
        if (result != AVERROR(EAGAIN)) return nullptr;

        if (av_read_frame(m_input.get(), m_packet.get()) < 0) {
            // No packet asks for the frames that the decoder still holds.
            if (avcodec_send_packet(m_codec.get(), nullptr) < 0) return nullptr;
            continue;
        }
        // A damaged packet is passed over.
        if (m_packet->stream_index == m_stream->index) avcodec_send_packet(m_codec.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
}

void Track::Rewind() {
    av_seek_frame(m_input.get(), m_stream->index, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(m_codec.get());
}

}  // namespace platform::ffmpeg
