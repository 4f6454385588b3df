#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Four bytes a pixel, RGBA, the top row first.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Seconds from the start of the video.
    double time = 0;
};

/// One open video file. Its calls take a while, so they belong on a worker thread, one at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// In seconds.
    virtual double Length() const = 0;
    virtual std::int64_t FrameCount() const = 0;

    /// Nothing at the end, or where the file is damaged.
    virtual std::optional<VideoFrame> NextFrame() = 0;
    virtual void Rewind() = 0;
    /// The whole first sound track in mono; empty when there is none.
    virtual std::vector<std::int16_t> ReadSound(int sampleRate) = 0;
};

/// What the video plug-in offers. Safe on any thread.
class VideoPlugIn {
public:
    virtual ~VideoPlugIn() = default;

    /// Opens one local MP4 file and nothing that it refers to. Null when it is no video that can be played.
    virtual std::unique_ptr<VideoDecoder> Open(const std::string& path) = 0;
};

}  // namespace platform
