#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct AnimatorController;

/// Plays the states of a controller on its object and those around it. Switching it off rewinds it to its default
/// states; a state asked for while it is off shows once it is on.
class Animator : public Component {
public:
    struct StateInfo {
        /// Empty while the layer plays nothing.
        std::string_view name;
        /// The share of the clip that has played. It goes on past 1, whether or not the clip loops.
        float normalisedTime = 0;
        /// Of the clip, in seconds.
        float length = 0;
    };

    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    /// The state's pose shows at once. An unknown state or layer throws AssetError.
    void Play(std::string_view state, int layer = 0, float normalisedTime = 0);
    /// Starts the state at `normalisedTime`, and moves from the present pose to it during that share of the state's
    /// length.
    void CrossFade(std::string_view state, float normalisedDuration, int layer = 0, float normalisedTime = 0);

    /// During a fade, the state that is being entered.
    StateInfo CurrentState(int layer = 0) const;
    bool HasState(std::string_view state, int layer = 0) const;
    int LayerCount() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Whether the time scale is ignored.
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }

    /// Moves on by hand, events and all.
    void Step(float seconds);
    /// The frame's step of every running animator.
    static void StepAll();

    void Check() const override;

private:
    class Playback;

    void OnEnable() override;
    void OnDisable() override;
    void Enter(std::string_view name, int layer, float normalisedTime, float normalisedFade);
    Playback& GetPlayback();

    Asset<AnimatorController> m_controller;
    float m_speed = 1;
    bool m_unscaled = false;
    std::unique_ptr<Playback> m_playback;
};

}  // namespace engine
