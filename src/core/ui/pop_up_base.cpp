/*
 * Runs the life of a pop-up from template to destruction. ShowPopup copies the template onto the
 * core canvas, then Open announces the pop-up, counts it and subscribes it to the back button.
 * Close ends in FinishClosing, at once or after the outro, which runs the callback and destroys
 * the object. HandleDestroyed then undoes the count and the subscription, also for a pop-up that
 * was destroyed without Close.
 */
#include "core/ui/pop_up_base.h"

#include "analytics/analytics_access.h"
#include "analytics/records/player_schemas.h"
#include "core/audio/audio_access.h"
#include "core/core_access.h"
#include "core/events/core_events.h"
#include "core/ui/core_ui.h"
#include "core/ui/ui_animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"

namespace VNCore::UI {

using namespace engine;
using Events::CoreEvents;
using Events::UIEvents;
using VNAnalytics::Analytics::PlayerPopupSchema;

namespace {

Transform* CoreCanvas() {
    const Canvas* canvas = Arbor::Core() ? Arbor::Core()->GetCanvas() : nullptr;
    return canvas ? &canvas->GetTransform() : nullptr;
}

}  // namespace

void PopUpBase::Describe(TypeBuilder<PopUpBase>& type) {
    type.Action("Close", &PopUpBase::Close).Action("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

Asset<Prefab> PopUpBase::LoadTemplate(std::string_view resourcePath) {
    Asset<Prefab> prefab = VNCore::UI::LoadTemplate(resourcePath);
    if (!prefab) platform::Log::Error("There is no pop-up template {}", resourcePath);
    return prefab;
}

SceneObject* PopUpBase::MakeCopy(const Asset<Prefab>& prefab) {
    Transform* canvas = CoreCanvas();
    return prefab && canvas ? &prefab->Instantiate(canvas) : nullptr;
}

bool PopUpBase::Open(SceneObject* copy, PopUpBase* popUp, Action closedCallback) {
    Transform* canvas = CoreCanvas();
    // A copy without the wanted component arrives with popUp null. Past this check copy is not
    // null either, because popUp was found on it.
    if (!popUp || !canvas) {
        if (copy) copy->DestroyNow();
        return false;
    }
    copy->GetTransform().SetParent(canvas);
    copy->GetTransform().SetAsLastSibling();
    // Listeners to this event still see the count without this pop-up; the event sent from
    // InitialiseBase carries the new one.
    CoreEvents::SendPopupShownEvent(popUp);
    popUp->InitialiseBase(std::move(closedCallback));
    return true;
}

void PopUpBase::InitialiseBase(Action closedCallback) {
    m_closedcallback = std::move(closedCallback);
    m_counted = true;
    ++s_popupsActive;
    m_uiAnimator = Object().GetComponent<UIAnimator>();
    UIEvents::SendPopUpShownEvent(s_popupsActive);
    CoreEvents::SystemBackPressed.Subscribe(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    if (std::exchange(m_closing, true)) return;

    if (Arbor::Audio()) Arbor::Audio()->PlayButtonNegative();
    // FinishClosing is either handed to the outro or called directly below, not both.
    const bool outroPlays = m_uiAnimator && m_uiAnimator->PlayAnimation(ANIM_OUTRO, Bind(&PopUpBase::FinishClosing));
    if (!outroPlays) FinishClosing();

    // GetSchema also renews a record that a pause has dropped, so there is one to close. With the
    // key back at -1 it gives null from here on.
    if (GetSchema()) Arbor::Analytics()->CloseEventWithKey<PlayerPopupSchema>(std::exchange(m_analyticSchemaKey, -1));
}

void PopUpBase::FinishClosing() {
    // A callback that fails must not leave the pop-up over the game for good.
    if (m_closedcallback) Contain("a pop-up's closed callback", std::exchange(m_closedcallback, nullptr));
    Object().Destroy();
}

void PopUpBase::CloseAs(const std::string& closeType) {
    if (PlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(closeType);
    Close();
}

void PopUpBase::OnClosedPopUpPressed() {
    PlayerPopupSchema* schema = GetSchema();
    if (schema && !schema->HasSetCloseType()) schema->SetCloseType("Close");
    Close();
}

void PopUpBase::HandleBackPressed() {
    // Every open pop-up hears the press. With two open, each sees a count of 2 and neither closes.
    if (s_popupsActive == 1 && AllowHardBackButtonPress()) Close();
}

void PopUpBase::HandleDestroyed() {
    // A pop-up that was never opened was not counted, so it must not lower the count or announce a
    // close.
    if (!std::exchange(m_counted, false)) return;
    CoreEvents::SendPopupClosedEvent(this);
    --s_popupsActive;
    UIEvents::SendPopUpClosedEvent(s_popupsActive);
    CoreEvents::SystemBackPressed.Unsubscribe(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::CreateSchema() {
    // Once closing has begun no record is opened, since Close would not run again to send it.
    if (m_analyticSchemaKey >= 0 || m_closing || !Arbor::Analytics()) return;
    m_analyticSchemaKey = Arbor::Analytics()->AddEventWithKey(PlayerPopupSchema(FullNameOf(typeid(*this))));
}

PlayerPopupSchema* PopUpBase::GetSchema() const {
    if (m_analyticSchemaKey < 0) return nullptr;
    // A pause sends and drops the open record, so this may be a new one.
    auto& schema = Arbor::Analytics()->GetOrJoinEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
    schema.SetPopupType(FullNameOf(typeid(*this)));
    return &schema;
}

}  // namespace VNCore::UI
