/*
 * Binds a handful of small scene components to the engine and gives them their behaviour, mostly
 * as a single reaction to being created, started, destroyed or triggered. The components share no
 * state with each other. Delayed destruction funnels through one static helper that other code can
 * call as well.
 */
#include "gameplay_kit/components/small_components.h"

#include "ads/cross_promotion/cross_promotion_access.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/tweens/auto_extensions.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(TimeStopper);
PARADE_COMPONENT(KillMePlease);
PARADE_COMPONENT(ExecuteOnTrigger);
PARADE_COMPONENT(ExecuteOnTrigger2D);
PARADE_COMPONENT(EventPropagator);
PARADE_COMPONENT(TryShowAmbientAd);
PARADE_COMPONENT(DesktopApp);

void TimeStopper::OnCreate() {
    m_timeScale = Time::Scale();
    // The old scale must be read before this line, since it is what OnDestroy puts back. With a
    // scale of 0.5, the game returns to 0.5 and not to 1.
    Time::SetScale(0);
}

void TimeStopper::OnDestroy() {
    Time::SetScale(m_timeScale);
}

void KillMePlease::Describe(TypeBuilder<KillMePlease>& type) {
    type.Base<Component>().Field("onAwake", &KillMePlease::m_onAwake).Field("killTime", &KillMePlease::m_killTime);
}

void KillMePlease::DestroyAfter(SceneObject& object, float seconds) {
    // The delay is started through AutoExtensions and not as a routine of this component, so
    // switching the object off does not stop the countdown.
    AutoExtensions::Start(CoroutineUtils::Delay(seconds, object.Bind(&SceneObject::Destroy)));
}

void KillMePlease::OnCreate() {
    if (m_onAwake) DestroyAfter(Object(), m_killTime);
}

void KillMePlease::OnStart() {
    if (!m_onAwake) DestroyAfter(Object(), m_killTime);
}

void ExecuteOnTrigger::Describe(TypeBuilder<ExecuteOnTrigger>& type) {
    type.Base<Component>().Field("events", &ExecuteOnTrigger::m_events);
}

void ExecuteOnTrigger::OnTriggerEnter(Collider& other) {
    // One test serves both classes: a flat collider gives true, which matches only the 2D
    // override, and any other gives false, which matches only the base.
    if (other.IsFlat() == HearsFlatColliders()) m_events.Invoke(other);
}

void EventPropagator::Describe(TypeBuilder<EventPropagator>& type) {
    type.Base<Component>()
        .Field("event", &EventPropagator::m_event)
        .Field("eventName", &EventPropagator::m_eventName)
        .Action("PropagateEvent", &EventPropagator::PropagateOwnEvent);
}

void TryShowAmbientAd::Describe(TypeBuilder<TryShowAmbientAd>& type) {
    type.Base<Component>().Field("parent", &TryShowAmbientAd::m_parent);
}

void TryShowAmbientAd::OnStart() {
    VNCore::Arbor::CrossPromotion()->TryShowCrossPromotionAmbient(m_parent ? *m_parent : GetTransform());
}

}  // namespace VNGameplay
