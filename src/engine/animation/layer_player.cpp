/*
 * Runs the state of one layer: Enter binds the clip and notes what it will move, Advance moves
 * time on, and Apply writes the pose. Writes and events may call Enter again, so loops and later
 * steps compare m_entry with the value they began with and stop once it differs.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

// Summed frame times fall a hair short of round figures, which must not cost a frame.
constexpr double TOLERANCE = 1e-5;

}  // namespace

float LayerPlayer::NormalisedTime() const {
    if (!m_state || m_time == 0) return 0;
    const float length = m_state->clip->length;
    // A clip without length counts as finished as soon as any time has passed, but not at the
    // moment of entry.
    return static_cast<float>(length > 0 ? (m_time + TOLERANCE) / length : 1 + m_time);
}

void LayerPlayer::Enter(const State* state, float normalisedTime, float fadeSeconds) {
    // Binding can throw, so it comes before any other change and a failure leaves the present
    // state playing.
    m_clip = state ? &m_binder.Bind(*state->clip) : nullptr;
    m_state = state;
    ++m_entry;
    m_time = state ? std::max(normalisedTime, 0.0f) * state->clip->length : 0;
    // From the start, -1 makes an event at 0 due; entering part way skips the events up to that
    // point.
    m_eventsRunTo = m_time > 0 ? m_time + TOLERANCE : -1;
    m_fadeLength = fadeSeconds;
    m_fadeTime = 0;
    NoteWhatMoves();
}

void LayerPlayer::NoteWhatMoves() {
    if (!m_layer.hold) m_released.insert(m_released.end(), m_driven.begin(), m_driven.end());
    m_driven.clear();
    if (m_clip) {
        for (const BoundClip::Track& track : m_clip->tracks) {
            m_driven.push_back({track.property, track.keys->parts, track.property->Read()});
        }
    }
    for (Moved& released : m_released) {
        // A new fade begins where an unfinished one has got to, so nothing jumps.
        released.from = released.property->Read();
        for (const Moved& driven : m_driven) {
            // If the old state moved x and y (0b11) and the new one moves x (0b01), only y (0b10)
            // goes back to rest.
            if (driven.property == released.property) released.parts &= ~driven.parts;
        }
    }
    std::erase_if(m_released, [](const Moved& released) { return released.parts == 0; });
}

void LayerPlayer::Advance(float seconds) {
    const unsigned entry = m_entry;
    m_fadeTime += seconds;
    if (m_state) m_time = std::max(m_time + seconds * m_state->speed, 0.0);
    Apply();
    if (!m_state || m_entry != entry) return;

    const double reached = m_time + TOLERANCE;
    // The mark moves before the events run, so that one set by an Enter among them is not
    // overwritten.
    if (seconds > 0)
        m_clip->RunEvents(std::exchange(m_eventsRunTo, reached), reached, [&] { return m_entry == entry; });
    if (m_entry == entry && !m_state->next.empty() && NormalisedTime() >= 1) {
        Enter(m_layer.Find(m_state->next), 0, m_state->blend);
        // Shows the next state's first pose now instead of on the next step.
        Apply();
    }
}

void LayerPlayer::Apply() {
    const unsigned entry = m_entry;
    const float weight = m_fadeTime < m_fadeLength ? Eased(Ease::IN_OUT_SINE, m_fadeTime / m_fadeLength) : 1;
    // `moved` is a copy because the write may lead to Enter, which changes the list it came from.
    const auto write = [weight](Moved moved, const Vec4& value) {
        moved.property->Write(moved.property->Blend(moved.from, value, weight), moved.parts);
    };

    for (std::size_t i = 0; i < m_released.size() && m_entry == entry; ++i) {
        write(m_released[i], m_released[i].property->Rest());
    }
    if (m_entry != entry) return;
    if (weight >= 1) m_released.clear();

    const float time = m_clip ? m_clip->LocalTime(m_time == 0 ? 0 : m_time + TOLERANCE) : 0;
    for (std::size_t i = 0; i < m_driven.size() && m_entry == entry; ++i) {
        write(m_driven[i], m_clip->tracks[i].keys->Sample(time));
    }
}

}  // namespace engine
