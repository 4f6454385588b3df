/*
 * Decodes a video on worker threads into a queue of timed entries, where an entry without a
 * picture marks the end of a pass. The player takes entries from the front, and taking one from a
 * queue that runs low starts a worker to refill it. m_mutex guards the queue and m_decoding; the
 * decoder and its counters need no lock, because m_decoding keeps the workers to one at a time.
 */
#include "engine/video/video_stream.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "platform/plug_ins/plug_ins.h"
#include "platform/service.h"
#include "platform/workers.h"

namespace engine {
namespace {

// Refilling starts when 3 entries are left and goes on to 8, so one worker serves several
// pictures.
constexpr std::size_t MOST_WAITING = 8;
constexpr std::size_t FEWEST_WAITING = 4;
// Whatever a file says, no picture stays longer than this.
constexpr double LONGEST_PICTURE_SECONDS = 5;

}  // namespace

std::shared_ptr<VideoStream> VideoStream::Open(std::string path, bool withSound) {
    auto stream = std::make_shared<VideoStream>();
    const auto open = [stream, path = std::move(path), withSound] { stream->OpenFile(path, withSound); };
    if (!platform::Workers::Start("opening a video", open)) stream->m_state = State::FAILED;
    return stream;
}

void VideoStream::OpenFile(const std::string& path, bool withSound) {
    if (platform::VideoPlugIn* plugIn = platform::Service<platform::PlugIns>().Video()) m_decoder = plugIn->Open(path);
    if (m_decoder) DecodeAhead();
    if (m_entries.empty() || !m_entries.front().picture) {
        m_state = State::FAILED;
        return;
    }
    m_frameCount = m_decoder->FrameCount();
    if (withSound) m_sound = m_decoder->ReadSound(AudioClip::SAMPLE_RATE);
    // Set last: whoever sees OPEN also finds the frame count and sound in place, and the decoder
    // is no longer in use here.
    m_state = State::OPEN;
}

std::optional<VideoStream::Picture> VideoStream::TakePictureDueAt(double time) {
    std::optional<Entry> entry = TakeEntry(time, true);
    return entry ? std::move(entry->picture) : std::nullopt;
}

bool VideoStream::TakeEndOfPassAt(double time) {
    return TakeEntry(time, false).has_value();
}

std::optional<VideoStream::Entry> VideoStream::TakeEntry(double time, bool ofPicture) {
    const std::lock_guard lock(m_mutex);
    if (m_entries.empty() || m_entries.front().time > time) return std::nullopt;
    // An entry of the other kind stays in front, so pictures of the next pass cannot be taken
    // before the end of this one.
    if (m_entries.front().picture.has_value() != ofPicture) return std::nullopt;

    Entry entry = std::move(m_entries.front());
    m_entries.pop_front();
    if (m_entries.size() < FEWEST_WAITING && !std::exchange(m_decoding, true)) {
        // Without a thread to decode, the stream fails as a damaged file would, and asks no more.
        if (!platform::Workers::Start("decoding a video", [self = shared_from_this()] { self->DecodeAhead(); })) {
            m_state = State::FAILED;
        }
    }
    return entry;
}

void VideoStream::DecodeAhead() {
    for (bool more = true; more;) {
        // Decoded outside the lock, so a taker waits only for the push and not for the decoder.
        Entry entry = DecodeNext();
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(entry));
        more = m_entries.size() < MOST_WAITING;
        m_decoding = more;
    }
}

VideoStream::Entry VideoStream::DecodeNext() {
    std::optional<platform::VideoFrame> frame = m_decoder->NextFrame();
    // Times never run backwards within a pass, as TakeEntry looks only at the front. After a
    // picture at 2, a stated time of 60 becomes 7 and a stated 1 becomes 2. The first picture is
    // always at 0.
    const double latest = frame && m_nextNumber == 0 ? 0 : m_lastTime + LONGEST_PICTURE_SECONDS;
    m_lastTime = std::clamp(frame ? frame->time : m_decoder->Length(), m_lastTime, latest);
    if (frame) return {m_lastTime, Picture{std::move(*frame), m_nextNumber++}};

    // The next pass is decoded right behind the end marker, so a loop need not wait for it. The
    // marker gets the old m_lastTime while the counters start again from 0.
    m_decoder->Rewind();
    m_nextNumber = 0;
    return {std::exchange(m_lastTime, 0), std::nullopt};
}

}  // namespace engine
