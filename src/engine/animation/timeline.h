#pragma once

#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

struct Clip;
class ClipBinder;

/// A designer's sequence of camera shots, with a clip beside them if it needs one. It runs on scaled time and holds its
/// last moment until it is stopped.
class Timeline : public Component {
public:
    struct Shot {
        static void Describe(TypeBuilder<Shot>& type);

        Handle<VirtualCamera> camera;
        float start = 0;
        /// Seconds that the move to this camera takes; 0 is a cut.
        float blend = 0;
        Ease ease = Ease::IN_OUT_SINE;
    };

    static void Describe(TypeBuilder<Timeline>& type);

    Timeline();
    ~Timeline() override;

    /// Goes on from the present time, on top of every other playing timeline.
    void Play();
    /// Gives the camera back and rewinds.
    void Stop();
    bool IsPlaying() const { return m_playing; }

    double GetTime() const { return m_time; }
    /// Jumps without running the events in between.
    void SetTime(double seconds);
    double Duration() const;

    /// The frame's step of every playing timeline.
    static void StepAll();
    /// `view` with the shots of every playing timeline laid over it.
    static CameraPose LayShotsOver(CameraPose view);

    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);

    std::vector<Shot> m_shots;
    Asset<Clip> m_clip;
    bool m_playOnEnable = false;

    std::unique_ptr<ClipBinder> m_binder;
    double m_time = 0;
    bool m_playing = false;
};

}  // namespace engine
