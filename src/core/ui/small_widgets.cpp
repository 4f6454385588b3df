/*
 * Three small components that each turn a lifetime or an event into a visible state. The spinner
 * and the time pause rest on counters, so overlapping users do not undo one another. The ad shield
 * rests on a routine that is restarted by each ad event.
 */
#include "core/ui/small_widgets.h"

#include "ads/ad_events.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/graphic.h"

namespace VNCore::UI {

/// An invisible area that catches presses.
class NonDrawingGraphic final : public engine::Graphic {};

PARADE_COMPONENT(LoadingSpinnerWidget);
PARADE_COMPONENT(NonDrawingGraphic);
PARADE_COMPONENT(PauseTimeScale);
PARADE_COMPONENT(AdTapShield);

void LoadingSpinnerWidget::Describe(engine::TypeBuilder<LoadingSpinnerWidget>& type) {
    type.Field("turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

// A spinner that starts switched off is created by its first request, which must still count.
void LoadingSpinnerWidget::OnCreate() {
    Refresh();
}

void LoadingSpinnerWidget::AddRequest() {
    ++m_numPendingRequests;
    Refresh();
}

void LoadingSpinnerWidget::RemoveRequest() {
    // Stopping at zero keeps a surplus removal from swallowing the next AddRequest: from -1 that
    // request would reach 0 and show nothing.
    m_numPendingRequests = std::max(m_numPendingRequests - 1, 0);
    Refresh();
}

void LoadingSpinnerWidget::Clear() {
    m_numPendingRequests = 0;
    Refresh();
}

void LoadingSpinnerWidget::Refresh() {
    const bool shown = m_numPendingRequests > 0;
    for (const auto& object : m_turnOnObjects) {
        if (object) object->SetActive(shown);
    }
    Object().SetActive(shown);
}

void AdTapShield::Describe(engine::TypeBuilder<AdTapShield>& type) {
    type.Field("shield", &AdTapShield::m_shield).Field("seconds", &AdTapShield::m_seconds);
}

void AdTapShield::OnCreate() {
    m_shield->SetActive(false);
    VNAds::Ads::AdEvents::AdShown.Subscribe(this, &AdTapShield::Raise);
}

void AdTapShield::Raise(const std::string& /*location*/) {
    // A second event during the wait must cancel the first routine, or that one would lower the
    // shield too early.
    StopAllRoutines();
    m_shield->SetActive(true);
    StartRoutine(Lower());
}

engine::Routine AdTapShield::Lower() {
    co_await engine::RealSeconds(m_seconds);
    m_shield->SetActive(false);
}

void PauseTimeScale::OnCreate() {
    // The count is shared by all instances: with two alive, destroying one leaves 1 and time stays
    // stopped. The last one sets the scale to 1, whatever it was before.
    ++s_pauseCount;
    engine::Time::SetScale(0);
}

void PauseTimeScale::OnDestroy() {
    if (--s_pauseCount <= 0) engine::Time::SetScale(1);
}

}  // namespace VNCore::UI
