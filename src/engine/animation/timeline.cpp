/*
 * Plays a list of camera shots and an optional clip on one clock. Play joins the roster, StepAll
 * moves each playing member on, and LayShotsOver blends the shots over a view in roster order.
 * Stop leaves the roster, which takes the shots away again.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/clip_binding.h"
#include "engine/base/contain.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

PARADE_COMPONENT(Timeline);

void Timeline::Shot::Describe(TypeBuilder<Shot>& type) {
    type.Field("camera", &Shot::camera)
        .Field("start", &Shot::start)
        .Field("blend", &Shot::blend)
        .Field("ease", &Shot::ease);
}

void Timeline::Describe(TypeBuilder<Timeline>& type) {
    type.Field("shots", &Timeline::m_shots)
        .Field("clip", &Timeline::m_clip)
        .Field("playOnEnable", &Timeline::m_playOnEnable)
        .Action("Play", &Timeline::Play)
        .Action("Stop", &Timeline::Stop);
}

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::Play() {
    if (!IsActiveAndEnabled()) return;
    m_playing = true;
    // Leaving first puts a timeline that is already playing at the end of the roster, where its
    // shots are laid last and so on top.
    Roster<Timeline>::Leave(this);
    Roster<Timeline>::Join(this);
}

void Timeline::Stop() {
    m_playing = false;
    m_time = 0;
    Roster<Timeline>::Leave(this);
}

void Timeline::SetTime(double seconds) {
    m_time = std::clamp(seconds, 0.0, Duration());
}

double Timeline::Duration() const {
    float duration = m_clip ? m_clip->length : 0;
    // The last move gets time to finish: a shot at 4 with a blend of 1.5 makes a clip of 5 seconds
    // last 5.5.
    for (const Shot& shot : m_shots) duration = std::max(duration, shot.start + shot.blend);
    return duration;
}

void Timeline::StepAll() {
    Roster<Timeline>::ForEach([](Timeline& timeline) {
        if (timeline.m_playing) Contain("a timeline", [&] { timeline.Step(Time::Delta()); });
    });
}

void Timeline::Step(float seconds) {
    const double before = m_time;
    SetTime(before + seconds);
    // The time has already moved on, which is all that the shots need.
    if (!m_clip) return;

    if (!m_binder) m_binder = std::make_unique<ClipBinder>(Object());
    const BoundClip& clip = m_binder->Bind(*m_clip);
    // Writes and events can call Stop or SetTime, so the pose and the event range use this copy.
    const double now = m_time;
    for (const auto& [keys, property] : clip.tracks) property->Write(keys->Sample(clip.LocalTime(now)), keys->parts);
    // At the end the time no longer grows, so the pose is still written but no event repeats. A
    // start of 0 becomes -1 to include events at 0, and a changed time stops the rest.
    if (now > before) clip.RunEvents(before == 0 ? -1 : before, now, [&] { return m_time == now; });
}

CameraPose Timeline::LayShotsOver(CameraPose view) {
    for (const Timeline* timeline : Roster<Timeline>::Members()) {
        const auto time = static_cast<float>(timeline->m_time);
        for (const Shot& shot : timeline->m_shots) {
            if (!shot.camera || time < shot.start) continue;
            // A shot at 2 with a blend of 4 is a quarter of the way in at 3. Without a blend it is
            // there at once, and nothing is divided by 0.
            const float progress = shot.blend > 0 ? Clamp01((time - shot.start) / shot.blend) : 1;
            view = view.Toward(shot.camera->Pose(), Eased(shot.ease, progress));
        }
    }
    return view;
}

void Timeline::Check() const {
    // A binder of its own makes unknown names throw here without keeping anything for playback.
    if (m_clip) ClipBinder(Object()).Bind(*m_clip);
}

void Timeline::OnEnable() {
    if (m_playOnEnable) Play();
}

void Timeline::OnDisable() {
    Stop();
}

}  // namespace engine
