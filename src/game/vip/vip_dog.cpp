/*
 * Moves a dog in one of three ways: patrolling between two points, sitting, or keeping up with the
 * camera along Z. Config picks the way, and animation and movement callbacks then chain one step
 * to the next. Walks run in m_moveDelay and the wait before following runs in m_startDelay, so
 * each can be stopped by itself.
 */
#include "game/vip/vip_dog.h"

#include <array>

#include "core/ui/ui_animator.h"
#include "engine/camera/camera.h"
#include "engine/scene/describe.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "gameplay_kit/tweens/coroutine_utils.h"

using namespace engine;
using namespace VNGameplay;

namespace {

constexpr const char* ANIM_DOGWALK_STATIC = "DogWalk-Static";
constexpr const char* ANIM_ARM_DOG_TURN_180_L = "Arm_Dog|Turn_180_L";
constexpr std::array IDLE_ANIMS{"Arm_Dog|idle_1", "Arm_Dog|idle_2", "Arm_Dog|idle_3"};

constexpr float TURN_SPEED = 1.5f;
constexpr float NORMAL_SPEED = 1;
constexpr Vec3 ROTATION_OFFSET{0, 180, 0};
/// A z far beyond the row's end, which is to the right on the screen.
constexpr float FAR_RIGHT = 1000;

}  // namespace

PARADE_COMPONENT(VIPDog);

void VIPDog::Describe(TypeBuilder<VIPDog>& type) {
    type.Field("walkCurve", &VIPDog::m_walkCurve)
        .Field("anim", &VIPDog::m_anim)
        .Field("camFollowOffset", &VIPDog::m_camFollowOffset);
}

void VIPDog::OnCreate() {
    GameplayEvents::SuspectCameraMoved.Subscribe(this, &VIPDog::FollowCam);
    GameplayEvents::RetryParade.Subscribe(this, &VIPDog::ResetDog);
    GameplayEvents::GameStarted.Subscribe(this, &VIPDog::ResetDog);
    m_startPos = GetTransform().Position();
}

// FOLLOW_CAM starts nothing here; the dog waits for the camera event. Until this call the default
// PATROL state makes FollowCam and ResetDog return early.
void VIPDog::Config(State state, Transform* start, Transform* end, float walkTime) {
    m_state = state;
    m_start = start;
    m_end = end;
    m_walkTime = walkTime;
    m_cam = Camera::Main();
    if (state == State::SIT) Sit();
    if (state == State::PATROL) ConfigPatrol();
}

void VIPDog::Sit() {
    m_anim->SetAnimatorSpeed(NORMAL_SPEED);
    PlayRandomIdle();
}

void VIPDog::ConfigPatrol() {
    if (m_start && m_end) {
        StartPatrol();
    } else {
        Sit();
    }
}

// Each leg begins wherever the dog stands, and the turn callbacks send it to the other point, so
// the patrol repeats without a loop.
void VIPDog::StartPatrol() {
    MoveToPosition(m_end->Position(), Bind(&VIPDog::OnTurnAround));
}

void VIPDog::OnTurnAround() {
    PlayTurnAnimAnim(Guard([this] { MoveToPosition(m_start->Position(), Bind(&VIPDog::OnTurnAroundBack)); }));
}

void VIPDog::OnTurnAroundBack() {
    PlayTurnAnimAnim(Bind(&VIPDog::StartPatrol));
}

// Every camera move halts the walk and restarts the wait. Moves at 0 and 0.1 seconds lead to one
// start, at about 0.3 seconds.
void VIPDog::FollowCam() {
    if (m_state != State::FOLLOW_CAM) return;
    m_moveDelay.Stop();
    m_startDelay.Stop();
    m_startDelay = StartRoutine(CoroutineUtils::Delay(MOVE_DOG_DELAY, Bind(&VIPDog::MoveDogToCamera)));
}

void VIPDog::MoveDogToCamera() {
    if (!m_cam) return;
    const Vec3 target = GetFollowCamDogPos();
    // Positive when the target lies towards lower z. A dog at 10 with its target at 4 gets 6 and
    // must go back, turning first unless it already faces that way; at 4 with its target at 10 it
    // gets -6 and walks straight on.
    const float ahead = GetTransform().Position().z - target.z;

    if (std::abs(ahead) <= MIN_DISTANCE_TO_MOVE_DOG) {
        // Near enough, so a dog that was on its way somewhere sits down where it is.
        m_moveDelay.Stop();
        // An idle that is already playing is left to finish.
        if (std::ranges::count(IDLE_ANIMS, m_anim->GetCurrentAnim()) == 0) SitInRow();
    } else if (ahead < 0) {
        MoveToPosition(target, Bind(&VIPDog::Sit));
    } else if (GetTransform().Forward().z < 0) {
        WalkBackTo(target);
    } else {
        PlayTurnAnimAnim(Guard([this, target] { WalkBackTo(target); }));
    }
}

void VIPDog::WalkBackTo(const Vec3& target) {
    MoveToPosition(target, Guard([this] { PlayTurnAnimAnim(Bind(&VIPDog::SitInRow)); }));
}

// Only z differs between the dog and the point it faces, so it looks straight along the row.
void VIPDog::SitInRow() {
    Sit();
    const Vec3 position = GetTransform().Position();
    FaceDirection({position.x, position.y, FAR_RIGHT});
}

void VIPDog::ResetDog() {
    if (m_state != State::FOLLOW_CAM) return;
    m_moveDelay.Stop();
    m_startDelay.Stop();
    GetTransform().SetPosition(m_startPos);
    SitInRow();
}

Vec3 VIPDog::GetFollowCamDogPos() const {
    return m_cam->GetTransform().Position() + m_camFollowOffset;
}

void VIPDog::MoveToPosition(const Vec3& target, Action arrived) {
    FaceDirection(target);
    PlayWalkAnim();
    m_moveDelay.Stop();
    m_moveDelay = StartRoutine(CoroutineUtils::MoveTo(GetTransform(), GetTransform().Position(), target, m_walkTime,
                                                      m_walkCurve, std::move(arrived)));
}

// Looks away from the target, then adds half a turn. For a target straight ahead on +Z, the yaw is
// 180 + 180 = 360, which faces +Z.
void VIPDog::FaceDirection(const Vec3& target) {
    const Vec3 away = Normalised(GetTransform().Position() - target);
    GetTransform().SetRotation(FromEuler(ToEuler(LookRotation(away)) + ROTATION_OFFSET));
}

void VIPDog::PlayWalkAnim() {
    m_anim->SetAnimatorSpeed(NORMAL_SPEED);
    m_anim->PlayAnimation(ANIM_DOGWALK_STATIC);
}

// Passes itself as the callback, so one idle leads to another.
void VIPDog::PlayRandomIdle() {
    m_anim->PlayAnimation(*ListExtensions::GetRandom(IDLE_ANIMS), Bind(&VIPDog::PlayRandomIdle));
}

void VIPDog::PlayTurnAnimAnim(Action turned) {
    m_anim->SetAnimatorSpeed(TURN_SPEED);
    m_turnAction = std::move(turned);
    // During a running turn only the action is replaced, and the callback already set will run the
    // newest one.
    if (m_anim->GetCurrentAnim() != ANIM_ARM_DOG_TURN_180_L) {
        m_anim->PlayAnimation(ANIM_ARM_DOG_TURN_180_L, Bind(&VIPDog::TurnCallBack));
    }
}

void VIPDog::TurnCallBack() {
    m_anim->SetAnimatorSpeed(NORMAL_SPEED);
    // The member is emptied before the call, so an action stored during the call is not wiped
    // afterwards.
    std::exchange(m_turnAction, nullptr)();
}
