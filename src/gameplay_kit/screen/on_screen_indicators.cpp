/*
 * Keeps one marker for each registered target and updates them all late in the frame. AddTarget
 * creates the marker and stores it with its target and callbacks in the current instance.
 * OnLateUpdate first drops entries that have lost their target or marker, then lets Track decide
 * for each one whether its marker shows, where it stands and which callback is due. Project, Place
 * and Scale do the geometry for Track, working from viewport fractions.
 */
#include "gameplay_kit/screen/on_screen_indicators.h"

#include "engine/render/display.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "gameplay_kit/helpers/math_helper.h"
#include "gameplay_kit/screen/canvas_positioning.h"

using namespace engine;
using VNGameplay::CanvasPositioningExtensions::WorldToViewport;

namespace VNGameplay {

PARADE_COMPONENT(OnScreenIndicators);

namespace {

bool IsOnScreen(const Vec3& position) {
    const Vec2 viewport = WorldToViewport(position);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return from + MathHelper::LimitMagnitude(to - from, maxStep);
}

}  // namespace

void OnScreenIndicators::Describe(TypeBuilder<OnScreenIndicators>& type) {
    type.Base<Component>()
        .Field("indicatorModel", &OnScreenIndicators::m_indicatorModel)
        .Field("rotate", &OnScreenIndicators::m_rotate)
        .Field("forceShowOnScreen", &OnScreenIndicators::m_forceShowOnScreen)
        .Field("clearOnScreenExit", &OnScreenIndicators::m_clearOnScreenExit)
        .Field("projectDirection", &OnScreenIndicators::m_projectDirection)
        .Field("scaleWithDistance", &OnScreenIndicators::m_scaleWithDistance)
        .Field("edgeBuffer", &OnScreenIndicators::m_edgeBuffer)
        .Field("projectionStep", &OnScreenIndicators::m_projectionStep)
        .Field("maxScale", &OnScreenIndicators::m_maxScale)
        .Field("minScale", &OnScreenIndicators::m_minScale);
}

void OnScreenIndicators::AddTarget(Transform& target, Action enterScreen, Action exitScreen) {
    OnScreenIndicators* self = s_currentInstance.Get();
    // Without an instance or a template the request is dropped, and neither callback will run.
    // Nothing checks for duplicates: a target added twice gets two markers, and RemoveTarget takes
    // both away.
    if (!self || !self->m_indicatorModel) return;
    SceneObject& indicator = self->m_indicatorModel->Instantiate(&self->GetTransform());
    self->m_targetData.push_back({&target, &indicator, std::move(enterScreen), std::move(exitScreen)});
}

void OnScreenIndicators::RemoveTarget(const Transform& target) {
    if (s_currentInstance) s_currentInstance->Forget(&target);
}

void OnScreenIndicators::OnCreate() {
    s_currentInstance = this;
    // Measured once, here: a display of 1920 by 1080 has a diagonal of about 2203, so markers move
    // about 11 units a frame.
    m_moveSpeedScaled = glm::length(Display::Size()) * MOVE_SPEED;
}

void OnScreenIndicators::OnLateUpdate() {
    // A null target matches entries whose target handle is null. This has to come before the walk,
    // because Track dereferences both handles.
    Forget(nullptr);
    // Callbacks run after the walk, because they may add and remove targets.
    std::vector<Action> due;
    for (TargetData& data : m_targetData) {
        if (!s_showing) {
            // Track is skipped while markers are hidden, so no callback falls due and no sighting
            // is noted until Show.
            data.indicator->SetActive(false);
        } else if (Action callback = Track(data)) {
            due.push_back(std::move(callback));
        }
    }
    for (const Action& callback : due) callback();
}

void OnScreenIndicators::Forget(const Transform* target) {
    // An entry whose marker is gone is dropped whatever target was asked for, so there is nothing
    // left to destroy for it.
    std::erase_if(m_targetData, [target](const TargetData& data) {
        if (data.indicator && data.target == target) data.indicator->Destroy();
        return !data.indicator || data.target == target;
    });
}

Action OnScreenIndicators::Track(TargetData& data) const {
    const Vec3 position = data.target->Position();
    const bool onScreen = IsOnScreen(position);
    if (onScreen) {
        data.onceOnScreen = true;
        // A sighting ends the cached projection, so the next exit works out a new one from the
        // target's course at that time.
        data.projectedPosition.reset();
    }

    // By default a marker shows only while its target is out of view, and m_forceShowOnScreen adds
    // the time in view. With m_clearOnScreenExit it shows before the first sighting and during any
    // sighting, but not once the target has left again.
    const bool shown =
        onScreen ? m_clearOnScreenExit || m_forceShowOnScreen : !(m_clearOnScreenExit && data.onceOnScreen);
    if (shown) {
        Transform& indicator = data.indicator->GetTransform();
        // Only the place uses the projected point; the scale below follows the target's real
        // position.
        Place(indicator, WorldToViewport(!onScreen && m_projectDirection ? Project(data) : position), onScreen);
        if (m_scaleWithDistance) Scale(indicator, WorldToViewport(position), onScreen);
    }
    data.indicator->SetActive(shown);

    // Until the first sighting neither callback is due. After that, the exchange leaves an empty
    // action behind, which is what limits each callback to one run.
    if (!data.onceOnScreen) return {};
    return std::exchange(onScreen ? data.enterScreenCallback : data.exitScreenCallback, {});
}

Vec3 OnScreenIndicators::Project(TargetData& data) const {
    if (data.projectedPosition) return *data.projectedPosition;
    const Vec3 stride = data.target->Forward() * m_projectionStep;
    Vec3 position = data.target->Position();
    // Walks ahead of the target until a point is in view. With a step of 1 that covers at most
    // 1000 units. A hit is cached, while a failed walk returns its last point uncached and is
    // repeated next frame.
    for (int step = 0; step < MAX_ITERATIONS && !data.projectedPosition; ++step) {
        position += stride;
        if (IsOnScreen(position)) data.projectedPosition = position;
    }
    return position;
}

void OnScreenIndicators::Place(Transform& indicator, Vec2 viewport, bool jump) const {
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    const Vec2 size = canvas ? canvas->GetRect().Size() : Display::Size();
    // The clamp works from the bottom left corner, then half the size is taken off to count from
    // the centre. On 800 by 600 with a buffer of 50, viewport (1.5, 0.5) becomes (1200, 300), then
    // (750, 300), then (350, 0). The buffer must stay below half of either side, or the bounds
    // cross.
    const Vec3 goal{glm::clamp(viewport * size, Vec2(m_edgeBuffer), size - m_edgeBuffer) - size / 2.0f, 0};
    const Vec3 position = jump ? goal : MoveTowards(indicator.LocalPosition(), goal, m_moveSpeedScaled);
    indicator.SetLocalPosition(position);
    // The angle is measured from straight up: a marker above the centre gets 0 degrees and one to
    // the right gets -90, which suits a template that points up.
    if (m_rotate) indicator.SetLocalEuler({0, 0, glm::degrees(std::atan2(-position.x, position.y))});
}

void OnScreenIndicators::Scale(Transform& indicator, Vec2 viewport, bool jump) const {
    const float distance = glm::length(viewport - 0.5f);
    // Farther targets get smaller markers. With scales from 1 to 2, a distance of 0.5 gives shrink
    // 1 and scale 2, 0.75 gives 1.5 and 1.5, and 1 or more gives 2 and 1.
    const float shrink = glm::clamp((m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * distance, m_minScale, m_maxScale);
    const Vec3 goal{m_maxScale - shrink + m_minScale};
    indicator.SetLocalScale(jump ? goal : MoveTowards(indicator.LocalScale(), goal, SCALE_SPEED));
}

}  // namespace VNGameplay
