#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utils/base_behaviour.h"
#include "engine/base/math.h"

namespace engine {
class Animator;
}

namespace VNCore::UI {

/// Plays the states that a template registers on the animator beside it, and says when one has finished.
class UIAnimator final : public Utils::BaseBehaviour {
public:
    /// Written as an object, or as its name alone.
    struct UIAnimState {
        std::string animationName;
        /// The state moves the object relative to where it stood.
        bool isPositionRelative = false;
        /// The object starts where it stood and has joined the animated path by the end.
        bool overrideFirstPosition = false;

        int GetAnimNameHash() const;
    };

    static void Describe(engine::TypeBuilder<UIAnimator>& type);

    /// Whether the state was started; `onFinished` runs only if so, once, and not if another request comes first.
    /// `startTime` and `crossFade` are fractions of the clip.
    bool PlayAnimation(std::string_view animationName, engine::Action onFinished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Runs the pending callback now; for an animation event.
    void AnimationFinished();
    /// "" when no registered state has played yet.
    std::string GetCurrentAnim() const;

    bool HasAnimationStateWithName(std::string_view stateName) const;
    const UIAnimState* GetAnimStateFromAnimationName(std::string_view animationName) const;
    const UIAnimState* GetAnimStateFromAnimationNameHash(int animationNameHash) const;
    const std::vector<UIAnimState>& GetAnimationList() const { return m_animStates; }
    void AddState(std::string name);
    void ChangeAnimaState(int index, std::string animationName);

    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    void SetAnimator(engine::Animator* animator);
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

    void Check() const override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void FindAnimator();
    void Activate(std::string_view stateName);
    bool HasActiveStateFinished() const;

    std::vector<UIAnimState> m_animStates;
    engine::Handle<engine::Animator> m_animator;
    bool m_useFirstFrameHack = false;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    /// The state that was asked for and that the animator has not yet reported, and the one that plays; "" for none.
    std::string m_incomingState;
    std::string m_activeState;
    engine::Action m_animFinishedCallback;
    engine::Vec3 m_startPosition{0};
    float m_currentClipTime = 0;
    int m_layer = 0;
    bool m_animStarted = false;
    bool m_activeAnimHasFinished = true;
    bool m_isOverrideFirstPosition = false;
    bool m_isRelativePosition = false;
};

void ReadPlain(const engine::Data& data, UIAnimator::UIAnimState& state);

}  // namespace VNCore::UI
