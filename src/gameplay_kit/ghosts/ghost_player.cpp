/*
 * Moves a controller along a recorded ghost, blending between the two frames around the current
 * playback time. Starting a ghost, or restarting the game, rewinds the clock; then either the
 * fixed or the late update advances it, never both. Calls to the controller may destroy it or
 * start another ghost, so its lifeline is tested again after events.
 */
#include "gameplay_kit/ghosts/ghost_player.h"

#include <bit>

#include "engine/base/saturate.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "game/gameplay_events.h"
#include "gameplay_kit/ghosts/ghost_manager.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(GhostPlayer);

void GhostPlayer::Describe(TypeBuilder<GhostPlayer>& type) {
    type.Field("topSpeedModifier", &GhostPlayer::m_topSpeedModifier)
        .Field("lerpTime", &GhostPlayer::m_lerpTime)
        .Field("fixedUpdate", &GhostPlayer::m_fixedUpdate)
        .Action("StartPlayBack", &GhostPlayer::StartPlayBack);
}

void GhostPlayer::StartPlayBack() {
    StartPlayback(GhostManager::Instance().LoadRandomGhostData());
}

// A null ghost simply leaves the player idle.
void GhostPlayer::StartPlayback(std::shared_ptr<const GhostData> ghost) {
    m_ghostData = std::move(ghost);
    Rewind();
}

void GhostPlayer::OnCreate() {
    GameplayEvents::RestartedGame.Subscribe(this, &GhostPlayer::Rewind);
}

void GhostPlayer::OnFixedUpdate() {
    if (m_fixedUpdate) Advance();
}

void GhostPlayer::OnLateUpdate() {
    if (!m_fixedUpdate) Advance();
}

void GhostPlayer::Rewind() {
    m_time = 0;
    m_lastFrame = 0;
    m_initialPos = GetTransform().Position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::Advance() {
    if (!m_ghostData || !HasController() || !m_aiController->IsMoving()) return;
    const float speed = (m_doRubberBanding ? m_aiController->RubberbandingValue() : 1) * m_topSpeedModifier;
    m_time = std::max(0.0f, m_time + speed * Time::Delta());

    // At 1.25 s and 30 frames a second this is 37.5: halfway between frames 37 and 38.
    const float exactFrame = m_time * m_ghostData->frameRate;
    const auto frame = static_cast<std::size_t>(std::max(SaturatingCast<int>(exactFrame), 0));
    // Blending needs a following frame, so a ghost of fewer than two frames finishes at once.
    if (frame + 1 >= m_ghostData->frames.size()) {
        // Dropped first, so that the controller may start the next ghost from here.
        m_ghostData = nullptr;
        m_aiController->Finish();
        return;
    }

    // Copies, because an event may start another ghost and release this one.
    const GhostData::Frame from = m_ghostData->frames[frame];
    const GhostData::Frame to = m_ghostData->frames[frame + 1];
    const float weight = exactFrame - static_cast<float>(frame);
    Vec3 position = Lerp(from.position, to.position, weight);
    // A lerp time of 0 never gets here, so nothing is divided by 0.
    if (m_time < m_lerpTime) position = Lerp(m_initialPos, position, m_time / m_lerpTime);

    // Several updates between the same two frames trigger their events once.
    if (frame > m_lastFrame) {
        m_lastFrame = frame;
        TriggerEvents(to.frameEvent);
    }
    if (HasController()) m_aiController->SetRecordData(position, Nlerp(from.rotation, to.rotation, weight));
}

void GhostPlayer::TriggerEvents(int mask) const {
    // Clears the lowest set bit each round: mask 10 triggers events 1 and 3.
    for (auto left = static_cast<unsigned>(mask); left != 0 && HasController(); left &= left - 1) {
        m_aiController->TriggerEvent(std::countr_zero(left));
    }
}

}  // namespace VNGameplay
