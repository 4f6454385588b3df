#pragma once

#include <memory>
#include <string>

#include "platform/plug_ins/video/ffmpeg.h"

namespace platform::ffmpeg {

/// The picture or the sound of one local MP4 file, decoded frame by frame.
class Track {
public:
    /// Null when the file has no such track that can be decoded.
    static std::unique_ptr<Track> Open(const std::string& path, AVMediaType type);

    const AVStream& Stream() const { return *m_stream; }
    /// Null at the end. The frame lasts until the next call.
    const AVFrame* NextFrame();
    void Rewind();

private:
    bool OpenFile(const std::string& path);
    bool OpenCodec(AVMediaType type);

    Owned<AVFormatContext> m_input;
    const AVStream* m_stream = nullptr;
    Owned<AVCodecContext> m_codec;
    Owned<AVPacket> m_packet{av_packet_alloc()};
    Owned<AVFrame> m_frame{av_frame_alloc()};
};

}  // namespace platform::ffmpeg
