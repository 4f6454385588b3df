#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "gameplay_kit/ghosts/ghost_data.h"

namespace VNGameplay {

/// What a ghost drives.
class IGhostPlayerInterface {
public:
    virtual ~IGhostPlayerInterface() = default;

    virtual void SetRecordData(const engine::Vec3& position, const engine::Quat& rotation) = 0;
    virtual void TriggerEvent(int eventNumber) = 0;
    virtual void Finish() = 0;
    /// The playback waits while this is false.
    virtual bool IsMoving() const = 0;
    /// The playback's speed while rubber banding is on.
    virtual float RubberbandingValue() const = 0;
};

/// Replays a ghost to its controller, easing in from where its own object stands.
class GhostPlayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GhostPlayer>& type);

    /// The controller must also be Tracked, as components are.
    template <class Controller>
    void RegisterAiController(Controller& controller) {
        m_aiController = &controller;
        m_controllerAlive = controller.GetLifeline();
    }

    /// Plays the next of the manager's shuffled ghosts.
    void StartPlayBack();
    void StartPlayback(std::shared_ptr<const GhostData> ghost);
    void SetSpeedModifier(float modifier) { m_topSpeedModifier = modifier; }

private:
    void OnCreate() override;
    void OnStart() override { Rewind(); }
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void Rewind();
    void Advance();
    void TriggerEvents(int mask) const;
    bool HasController() const { return m_controllerAlive && *m_controllerAlive; }

    float m_topSpeedModifier = 1;
    /// Seconds over which it joins the recorded path.
    float m_lerpTime = 3;
    bool m_fixedUpdate = true;

    IGhostPlayerInterface* m_aiController = nullptr;
    engine::Lifeline m_controllerAlive;
    std::shared_ptr<const GhostData> m_ghostData;
    engine::Vec3 m_initialPos{0};
    float m_time = 0;
    std::size_t m_lastFrame = 0;
    bool m_doRubberBanding = false;
};

}  // namespace VNGameplay
