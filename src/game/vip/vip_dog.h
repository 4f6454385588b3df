#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/game_fwd.h"

/// A subscriber's dog. Its model faces +Z, and a turn animation spins the model alone, so whatever follows a turn sets
/// the dog's real heading.
class VIPDog : public engine::Component {
public:
    enum class State { PATROL, SIT, FOLLOW_CAM };

    static constexpr float MOVE_DOG_DELAY = 0.2f;
    static constexpr float MIN_DISTANCE_TO_MOVE_DOG = 2;

    static void Describe(engine::TypeBuilder<VIPDog>& type);

    /// A patrol goes between `start` and `end`; without both, the dog sits. Every walk takes `walkTime` seconds.
    void Config(State state, engine::Transform* start, engine::Transform* end, float walkTime);
    void Sit();

private:
    void OnCreate() override;

    void ConfigPatrol();
    void StartPatrol();
    void OnTurnAround();
    void OnTurnAroundBack();

    void FollowCam();
    void MoveDogToCamera();
    void WalkBackTo(const engine::Vec3& target);
    void SitInRow();
    void ResetDog();
    engine::Vec3 GetFollowCamDogPos() const;

    void MoveToPosition(const engine::Vec3& target, engine::Action arrived);
    void FaceDirection(const engine::Vec3& target);
    void PlayWalkAnim();
    void PlayRandomIdle();
    void PlayTurnAnimAnim(engine::Action turned);
    void TurnCallBack();

    engine::Asset<engine::Curve> m_walkCurve;
    engine::Handle<VNCore::UI::UIAnimator> m_anim;
    engine::Vec3 m_camFollowOffset{0};

    State m_state = State::PATROL;
    float m_walkTime = 0;
    engine::Handle<engine::Transform> m_start;
    engine::Handle<engine::Transform> m_end;
    engine::Handle<engine::Camera> m_cam;
    engine::Vec3 m_startPos{0};
    engine::RoutineHandle m_moveDelay;
    engine::RoutineHandle m_startDelay;
    engine::Action m_turnAction;
};
