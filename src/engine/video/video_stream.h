#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/plug_ins/video_decoder.h"

namespace engine {

/// The pictures of one video file, pass after pass, decoded a few ahead on worker threads. The workers share in its
/// ownership, so dropping it never waits for them.
class VideoStream : public std::enable_shared_from_this<VideoStream> {
public:
    enum class State { OPENING, OPEN, FAILED };

    struct Picture {
        platform::VideoFrame frame;
        /// From 0 in each pass.
        std::int64_t number = 0;
    };

    static std::shared_ptr<VideoStream> Open(std::string path, bool withSound);

    State GetState() const { return m_state; }

    /// These are for a stream that is open.
    std::int64_t FrameCount() const { return m_frameCount; }
    std::vector<std::int16_t> TakeSound() { return std::move(m_sound); }
    /// The next picture of this pass, if it is decoded and its time has come.
    std::optional<Picture> TakePictureDueAt(double time);
    /// Moves on to the next pass if this one is over at `time`.
    bool TakeEndOfPassAt(double time);

private:
    /// Without a picture it ends a pass.
    struct Entry {
        double time = 0;
        std::optional<Picture> picture;
    };

    void OpenFile(const std::string& path, bool withSound);
    std::optional<Entry> TakeEntry(double time, bool ofPicture);
    void DecodeAhead();
    Entry DecodeNext();

    std::atomic<State> m_state = State::OPENING;
    std::int64_t m_frameCount = 0;
    std::vector<std::int16_t> m_sound;

    /// The one worker that runs has these to itself.
    std::unique_ptr<platform::VideoDecoder> m_decoder;
    std::int64_t m_nextNumber = 0;
    double m_lastTime = 0;

    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    bool m_decoding = false;
};

}  // namespace engine
