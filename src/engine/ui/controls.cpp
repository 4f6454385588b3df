/*
 * Implements pressable controls: whether they accept a press, how they squash, and what a click
 * sets off. Pointer handlers only record the press; OnUpdate moves a spring towards it and Squash
 * turns the spring's depth into a scale. Button and Toggle run the designer's actions first and
 * raise their event after them.
 */
#include "engine/ui/controls.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// A spring that settles in about a quarter of a second, after one small bounce.
constexpr float SQUASH_STIFFNESS = 1100;
// Critical damping would be 2 * sqrt(1100), about 66. Staying below it is what gives the bounce.
constexpr float SQUASH_DAMPING = 28;
// A frame of 0.2 seconds moves the spring by only 0.02, since a long step could make it swing ever
// wider.
constexpr float LONGEST_SPRING_STEP = 1.0f / 50;

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

PARADE_COMPONENT(Selectable);
PARADE_COMPONENT(Button);
PARADE_COMPONENT(Toggle);

EnumNames<Selectable::DisabledLook> NamesOf(Selectable::DisabledLook) {
    using enum Selectable::DisabledLook;
    return {{"grey", GREY}, {"faded", FADED}, {"unchanged", UNCHANGED}};
}

template <>
struct Reader<ActionList> {
    // Accepts a list, a single action or null, which leaves the list empty. Clearing first keeps a
    // second read from adding to the first.
    static void Read(const Data& data, ActionList& list, const Binder* binder) {
        list.links.clear();
        if (data.IsList()) {
            Reader<std::vector<ActionLink>>::Read(data, list.links, binder);
        } else if (!data.IsNull()) {
            Reader<ActionLink>::Read(data, list.links.emplace_back(), binder);
        }
    }
};

void ActionList::operator()() const {
    for (const ActionLink& link : links) Contain(link.name, link);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::m_interactable)
        .Field("disabledLook", &Selectable::m_disabledLook)
        .Field("shownWhenDisabled", &Selectable::m_shownWhenDisabled)
        .Field("squash", &Selectable::m_squash)
        .Field("reach", &Selectable::m_reach)
        .Field("actionName", &Selectable::m_actionName);
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Done even when the value has not changed, because OnEnable and OnFieldAnimated call this to
    // bring the object in line with the field.
    Show(m_shownWhenDisabled, !interactable);
}

bool Selectable::AcceptsPresses() const {
    if (!m_interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object; one enabled group that is locked, at any height, is
    // enough to refuse.
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const auto* group = at->Object().GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

Vec2 Selectable::Squash() const {
    // With a squash of 0.08 and full depth the scale is (0.96, 0.9). The depth passes 1 during the
    // bounce, so the scale briefly goes further.
    return Vec2(1) - Vec2(0.5f, 1.25f) * m_squash * m_depth;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    m_pressed = AcceptsPresses();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    m_pressed = false;
}

void Selectable::OnEnable() {
    // A control that was disabled in the middle of a press would otherwise come back pressed.
    m_pressed = false;
    m_depth = 0;
    m_depthSpeed = 0;
    SetInteractable(m_interactable);
}

void Selectable::OnUpdate() {
    // Checking the input as well releases the squash even when no OnPointerUp arrives.
    const float target = m_pressed && Input::IsHeld() ? 1 : 0;
    // Both must be small: at the target with speed left, the spring is only passing through.
    if (std::abs(target - m_depth) < 0.005f && std::abs(m_depthSpeed) < 0.1f) {
        m_depth = target;
        m_depthSpeed = 0;
        return;
    }
    const float step = std::min(Time::UnscaledDelta(), LONGEST_SPRING_STEP);
    // The new speed is used for the depth at once, which keeps the spring steadier than using the
    // old one. From rest, a step of 1/60 gives speed 18.3 and depth 0.31.
    m_depthSpeed += ((target - m_depth) * SQUASH_STIFFNESS - m_depthSpeed * SQUASH_DAMPING) * step;
    m_depth += m_depthSpeed * step;
}

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::m_onClick).Action("Click", &Button::Click);
}

void Button::Click() {
    // Asked again here, as the control may have been locked since the pointer went down.
    if (!AcceptsPresses()) return;
    m_onClick();
    Clicked.Send();
}

// The name given in the data wins, then that of the first action; with neither it is empty.
std::string Button::ActionName() const {
    const std::string given = Selectable::ActionName();
    return given.empty() && !m_onClick.links.empty() ? m_onClick.links.front().name : given;
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("shownWhenOn", &Toggle::m_shownWhenOn)
        .Field("shownWhenOff", &Toggle::m_shownWhenOff)
        .Field("onChanged", &Toggle::m_onChanged);
}

void Toggle::SetOn(bool on, Notify notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    // The state and the shown objects are up to date before any action or listener runs.
    ShowState();
    if (notify == Notify::NO) return;
    m_onChanged();
    Changed.Send(on);
}

std::string Toggle::ActionName() const {
    const std::string given = Selectable::ActionName();
    return given.empty() && !m_onChanged.links.empty() ? m_onChanged.links.front().name : given;
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsPresses()) SetOn(!m_isOn);
}

void Toggle::OnEnable() {
    // The override replaces the base's version, which must still reset the press and the spring.
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() const {
    Show(m_shownWhenOn, m_isOn);
    Show(m_shownWhenOff, !m_isOn);
}

}  // namespace engine
