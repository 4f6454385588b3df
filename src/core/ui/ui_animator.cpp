/*
 * Plays registered animator states and reports their end through a callback. PlayAnimation stores
 * a request in m_incomingState, the next OnUpdate makes it the active state, and a later OnUpdate
 * finds it finished and runs the callback. OnLateUpdate then corrects the position that the
 * animator wrote, using the position saved when the request was made. The last clip time is kept
 * as well, so that OnEnable can resume a state that was interrupted by switching the object off.
 */
#include "core/ui/ui_animator.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace VNCore::UI {

using namespace engine;

namespace {

constexpr float FIRST_FRAME_STEP = 0.02f;

}  // namespace

PARADE_COMPONENT(UIAnimator);

void ReadPlain(const Data& data, UIAnimator::UIAnimState& state) {
    if (data.IsText()) {
        // A bare name leaves both position flags at false.
        state = {data.Text()};
        return;
    }
    data.AllowOnly({"animationName", "isPositionRelative", "overrideFirstPosition"});
    state = {data["animationName"].Text(), ReadOr(data, "isPositionRelative", false),
             ReadOr(data, "overrideFirstPosition", false)};
}

int UIAnimator::UIAnimState::GetAnimNameHash() const {
    return Random::SeedHash(animationName);
}

void UIAnimator::Describe(TypeBuilder<UIAnimator>& type) {
    type.Field("animStates", &UIAnimator::m_animStates)
        .Field("animator", &UIAnimator::m_animator)
        .Field("useFirstFrameHack", &UIAnimator::m_useFirstFrameHack)
        .Field("continueAnimationOnEnable", &UIAnimator::m_continueAnimationOnEnable)
        .Field("turnOnAnimatorOnEnable", &UIAnimator::m_turnOnAnimatorOnEnable)
        .Action("AnimationFinished", &UIAnimator::AnimationFinished)
        .Action("StopAnimator", &UIAnimator::StopAnimator);
}

// Looks for the animator in the same places as FindAnimator but stores nothing. A state passes if
// any layer has it; PlayAnimation still refuses it on a layer that lacks it.
void UIAnimator::Check() const {
    const Animator* animator = m_animator ? m_animator.Get() : Object().GetComponent<Animator>();
    if (!animator) throw AssetError("a UIAnimator needs an Animator");
    for (const UIAnimState& state : m_animStates) {
        bool known = false;
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            known = known || animator->HasState(state.animationName, layer);
        }
        if (!known) throw AssetError("the animator has no state \"" + state.animationName + "\"");
    }
}

bool UIAnimator::PlayAnimation(std::string_view animationName, Action onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    // Whoever is created before this component may already ask for a state.
    FindAnimator();
    // The refusals here and below come before any field changes, so a refused request leaves the
    // running state and its pending callback intact.
    if (!m_animator || !m_animator->IsEnabled() || !Object().IsActiveInHierarchy()) return false;
    const UIAnimState* state = GetAnimStateFromAnimationName(animationName);
    if (!state || !m_animator->HasState(animationName, layer)) return false;
    if (checkIsPlayingFirst && m_animator->CurrentState(layer).name == animationName) return false;

    // Overwriting drops the callback of an earlier request without running it.
    m_animFinishedCallback = std::move(onFinished);
    m_incomingState = state->animationName;
    // Must be read before the animator moves the object, because both position modes in
    // OnLateUpdate start from it.
    m_startPosition = GetTransform().LocalPosition();
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_layer = layer;
    m_animStarted = false;
    // If the object is switched off before the next update, OnEnable resumes the request from this
    // time.
    m_currentClipTime = startTime;

    if (crossFade > 0) {
        m_animator->CrossFade(animationName, crossFade, layer, startTime);
    } else {
        m_animator->Play(animationName, layer, startTime);
    }
    return true;
}

void UIAnimator::AnimationFinished() {
    // The member is emptied before the call, so the callback may start another animation and the
    // new callback survives. It also means that an animation event and OnUpdate cannot both run
    // the same callback.
    if (const Action callback = std::exchange(m_animFinishedCallback, nullptr)) callback();
}

std::string UIAnimator::GetCurrentAnim() const {
    return m_activeState;
}

bool UIAnimator::HasAnimationStateWithName(std::string_view stateName) const {
    return GetAnimStateFromAnimationName(stateName) != nullptr;
}

const UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationName(std::string_view animationName) const {
    // The pointer refers into m_animStates, so it must not be kept across AddState, which may move
    // the elements. Among duplicates the first one wins.
    const auto state = std::ranges::find(m_animStates, animationName, &UIAnimState::animationName);
    return state == m_animStates.end() ? nullptr : &*state;
}

const UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int animationNameHash) const {
    const auto state = std::ranges::find(m_animStates, animationNameHash, &UIAnimState::GetAnimNameHash);
    return state == m_animStates.end() ? nullptr : &*state;
}

void UIAnimator::AddState(std::string name) {
    if (!HasAnimationStateWithName(name)) m_animStates.push_back({std::move(name)});
}

void UIAnimator::ChangeAnimaState(int index, std::string animationName) {
    // An index out of range throws std::out_of_range. So does a negative one, since the cast turns
    // it into a huge number.
    m_animStates.at(static_cast<std::size_t>(index)).animationName = std::move(animationName);
}

void UIAnimator::SetAnimator(Animator* animator) {
    m_animator = animator;
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    FindAnimator();
    m_animator->SetSpeed(speed);
}

void UIAnimator::StopAnimator() {
    FindAnimator();
    // PlayAnimation returns false while the animator is off.
    m_animator->SetEnabled(false);
}

void UIAnimator::FindAnimator() {
    if (!m_animator) m_animator = Object().GetComponent<Animator>();
}

void UIAnimator::OnEnable() {
    FindAnimator();
    if (!m_animator) return;
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);

    // A request not yet taken up is newer than the active state, so it is the one to resume.
    const std::string& interrupted = m_incomingState.empty() ? m_activeState : m_incomingState;
    if (m_continueAnimationOnEnable && !interrupted.empty()) {
        m_animator->Play(interrupted, m_layer, m_currentClipTime);
    }
}

void UIAnimator::OnDisable() {
    if (m_animator) m_animator->SetEnabled(false);
}

void UIAnimator::OnStart() {
    if (m_useFirstFrameHack && m_animator) m_animator->Step(FIRST_FRAME_STEP);
}

void UIAnimator::OnUpdate() {
    if (!m_animator) return;
    // Recorded on every update because OnEnable needs the last value: a state interrupted at 0.4
    // resumes at 0.4.
    m_currentClipTime = m_animator->CurrentState(m_layer).normalisedTime;

    // The animator enters a state when it is asked to. If it has left it again already, the next frame finishes it.
    if (!m_incomingState.empty()) {
        // Returning here puts at least one frame between taking up a state and testing whether it
        // has finished.
        Activate(std::exchange(m_incomingState, ""));
        return;
    }
    if (!m_activeAnimHasFinished && HasActiveStateFinished()) {
        // Set before the callback and cleared by Activate, so a looping clip whose time runs on
        // past 1 reports its end once.
        m_activeAnimHasFinished = true;
        AnimationFinished();
    }

    // Follow the animator's own transitions, unless the callback has just asked for another state.
    if (!m_animator || !m_incomingState.empty()) return;
    const std::string_view current = m_animator->CurrentState(m_layer).name;
    // For a state that is not registered Activate does nothing, so m_activeState keeps the last
    // registered one.
    if (current != m_activeState) Activate(current);
}

void UIAnimator::Activate(std::string_view stateName) {
    const UIAnimState* state = GetAnimStateFromAnimationName(stateName);
    if (!state) return;
    m_activeState = state->animationName;
    m_isOverrideFirstPosition = state->overrideFirstPosition;
    m_isRelativePosition = state->isPositionRelative;
    m_activeAnimHasFinished = false;
    m_animStarted = true;
}

// A state has ended when it has no length, when the animator has moved on to another, or when its
// time reaches 1: 0.98 is still playing, 1.02 is done.
bool UIAnimator::HasActiveStateFinished() const {
    const Animator::StateInfo current = m_animator->CurrentState(m_layer);
    return current.length <= std::numeric_limits<float>::epsilon() || current.name != m_activeState ||
           current.normalisedTime >= 1;
}

void UIAnimator::OnLateUpdate() {
    // An animator that is off writes no position, so the offset would pile up.
    if (!m_animator || !m_animator->IsEnabled()) return;
    Transform& transform = GetTransform();
    if (m_isRelativePosition) {
        // The animator must have written a fresh position this frame. With a start of (100, 50)
        // and an animated (0, 20) the object lands at (100, 70). This mode wins if both flags are
        // set.
        transform.SetLocalPosition(transform.LocalPosition() + m_startPosition);
    } else if (m_isOverrideFirstPosition) {
        // The weight of the animated path grows with the clip: from x = 100 towards an animated x
        // = 200, progress 0.25 gives 125. Until Activate has run, progress 0 holds the object at
        // its start.
        const float progress = m_animStarted ? m_animator->CurrentState(m_layer).normalisedTime : 0;
        transform.SetLocalPosition(Lerp(m_startPosition, transform.LocalPosition(), progress));
    }
}

}  // namespace VNCore::UI
