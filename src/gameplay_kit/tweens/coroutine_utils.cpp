#include "gameplay_kit/tweens/coroutine_utils.h"

#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace VNGameplay::CoroutineUtils {

namespace {

enum class Ending { LAST_STEP, EXACT };

/// What every timed tween has, whatever it moves.
struct Timing {
    float duration;
    Ease ease;
    Action finished;
    bool clamp;

    float WeightAt(float fraction) const {
        const float weight = ease.function(fraction);
        // A tiny duration takes an unclamped fraction far beyond where the curves have a value.
        if (!std::isfinite(weight)) return 1;
        return clamp ? Clamp01(weight) : weight;
    }

    void Finish() const {
        if (finished) finished();
    }
};

/// Where a tween's values go: to a callback, or into an object for as long as that lives.
template <class Value>
struct Output {
    ValueChanged<Value> write;
    Lifeline target = nullptr;

    bool IsOpen() const { return !target || *target; }
};

template <class Value, class Target, class Setter>
Output<Value> Into(Target& target, Setter setter) {
    return {[handle = Handle<Target>(&target), setter](Value value) { std::invoke(setter, *handle, value); },
            target.GetLifeline()};
}

template <class Target>
Output<Colour> ColourOf(Target& target) {
    return Into<Colour>(target, [](Target& coloured, Colour colour) { coloured.SetColour(colour); });
}

template <class Value>
Routine Tween(Value start, Value end, Output<Value> output, Timing timing, Ending ending = Ending::LAST_STEP) {
    bool stepped = false;
    for (float elapsed = 0; output.IsOpen() && elapsed <= timing.duration; stepped = true) {
        elapsed += Time::Delta();
        if (timing.duration > 0) {
            const float fraction = elapsed / timing.duration;
            output.write(LerpUnclamped(start, end, timing.WeightAt(timing.clamp ? Clamp01(fraction) : fraction)));
        } else {
            output.write(end);
        }
        co_await NextFrame();
    }
    if (!output.IsOpen()) co_return;
    if (ending == Ending::EXACT || !stepped) output.write(end);
    timing.Finish();
}

Routine RotateAtSpeed(Handle<Transform> transform, Quat end, float speed, Ease ease, Action finished) {
    if (!transform) co_return;
    const Quat start = transform->Rotation();
    for (float progress = 0; progress < 1; progress += Time::Delta() * speed) {
        transform->SetRotation(Slerp(start, end, Clamp01(ease.function(progress))));
        co_await NextFrame();
        if (!transform) co_return;
    }
    transform->SetRotation(end);
    if (finished) finished();
}

enum class Space { WORLD, LOCAL };

Routine RotateInTime(Handle<Transform> transform, Space space, Quat end, Timing timing) {
    if (!transform) co_return;
    const auto write = space == Space::LOCAL ? &Transform::SetLocalRotation : &Transform::SetRotation;
    const Quat start = space == Space::LOCAL ? transform->LocalRotation() : transform->Rotation();
    Quat held = end;
    for (float elapsed = 0; elapsed < timing.duration;) {
        elapsed += Time::Delta();
        held = Nlerp(start, end, timing.WeightAt(elapsed / timing.duration));
        std::invoke(write, *transform, held);
        co_await NextFrame();
        if (!transform) co_return;
    }
    std::invoke(write, *transform, held);
    timing.Finish();
}

Routine Fade(Colour colour, float startAlpha, float endAlpha, Output<Colour> output, Timing timing) {
    return Tween(colour.WithAlpha(startAlpha), colour.WithAlpha(endAlpha), std::move(output), std::move(timing));
}

Routine After(Wait wait, Action finished) {
    co_await wait;
    finished();
}

}  // namespace

Routine Delay(float delayInSeconds, Action finished) {
    return After(Seconds(delayInSeconds), std::move(finished));
}

Routine DelayRealTime(float delayInSeconds, Action finished) {
    return After(RealSeconds(delayInSeconds), std::move(finished));
}

Routine WaitFrames(int frames, Action finished) {
    for (int waited = 0; waited < frames; ++waited) co_await NextFrame();
    finished();
}

Routine WaitForEndOfFrame(Action finished) {
    return After(EndOfFrame(), std::move(finished));
}

Routine MoveTo(Transform& transform, Vec3 origin, Vec3 target, float duration, Ease ease, Action finished, bool clamp) {
    return Tween(origin, target, Into<Vec3>(transform, &Transform::SetPosition), {duration, ease, finished, clamp},
                 Ending::EXACT);
}

Routine MoveToLocal(Transform& transform, Vec3 origin, Vec3 target, float duration, Ease ease, Action finished,
                    bool clamp) {
    return Tween(origin, target, Into<Vec3>(transform, &Transform::SetLocalPosition), {duration, ease, finished, clamp},
                 Ending::EXACT);
}

Routine ScaleTo(Transform& transform, Vec3 startScale, Vec3 endScale, float duration, Ease ease, Action finished,
                bool clamp) {
    return Tween(startScale, endScale, Into<Vec3>(transform, &Transform::SetLocalScale),
                 {duration, ease, finished, clamp}, Ending::EXACT);
}

Routine Rotate(Transform& transform, Vec3 targetRot, float rotationSpeed, Ease ease, Action finished) {
    return RotateAtSpeed(&transform, FromEuler(targetRot), rotationSpeed, ease, finished);
}

Routine RotateTo(Transform& transform, Vec3 targetRot, float duration, Ease ease, Action finished, bool clamp) {
    return RotateInTime(&transform, Space::WORLD, FromEuler(targetRot), {duration, ease, finished, clamp});
}

Routine RotateToLocal(Transform& transform, Vec3 targetRot, float duration, Ease ease, Action finished, bool clamp) {
    return RotateInTime(&transform, Space::LOCAL, FromEuler(targetRot), {duration, ease, finished, clamp});
}

Routine LerpFloat(float startValue, float endValue, float duration, ValueChanged<float> valueChanged, Action finished,
                  Ease ease, bool clamp) {
    return Tween(startValue, endValue, {valueChanged}, {duration, ease, finished, clamp});
}

Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration, ValueChanged<Vec3> valueChanged, Ease ease,
                   Action finished, bool clamp) {
    return Tween(startValue, endValue, {valueChanged}, {duration, ease, finished, clamp});
}

Routine LerpColour(Colour startColour, Colour endColour, float duration, ValueChanged<Colour> valueChanged, Ease ease,
                   Action finished, bool clamp) {
    return Tween(startColour, endColour, {valueChanged}, {duration, ease, finished, clamp});
}

Routine LerpGraphicColour(Graphic& graphic, Colour startColour, Colour endColour, float duration, Ease ease,
                          Action finished, bool clamp) {
    return Tween(startColour, endColour, ColourOf(graphic), {duration, ease, finished, clamp});
}

Routine LerpSpriteColour(SpriteRenderer& sprite, Colour startColour, Colour endColour, float duration, Ease ease,
                         Action finished, bool clamp) {
    return Tween(startColour, endColour, ColourOf(sprite), {duration, ease, finished, clamp});
}

Routine LerpMaterialColour(Material& material, Colour startColour, Colour endColour, float duration, Ease ease,
                           Action finished, bool clamp) {
    return Tween(startColour, endColour, ColourOf(material), {duration, ease, finished, clamp});
}

Routine LerpRendererColour(Renderer& renderer, Colour startColour, Colour endColour, float duration, Ease ease,
                           Action finished, bool clamp) {
    return LerpMaterialColour(*renderer.OwnMaterial(), startColour, endColour, duration, ease, finished, clamp);
}

Routine LerpAlpha(Colour colour, float startAlpha, float endAlpha, float duration, ValueChanged<Colour> valueChanged,
                  Ease ease, Action finished, bool clamp) {
    return Fade(colour, startAlpha, endAlpha, {valueChanged}, {duration, ease, finished, clamp});
}

Routine LerpAlpha(Graphic& graphic, float startAlpha, float endAlpha, float duration, Ease ease, Action finished,
                  bool clamp) {
    return Fade(graphic.GetColour(), startAlpha, endAlpha, ColourOf(graphic), {duration, ease, finished, clamp});
}

Routine LerpAlpha(Material& material, float startAlpha, float endAlpha, float duration, Ease ease, Action finished,
                  bool clamp) {
    return Fade(material.GetColour(), startAlpha, endAlpha, ColourOf(material), {duration, ease, finished, clamp});
}

Routine LerpAlpha(Renderer& renderer, float startAlpha, float endAlpha, float duration, Ease ease, Action finished,
                  bool clamp) {
    const auto paint = [](Renderer& target, Colour colour) { target.OwnMaterial()->SetColour(colour); };
    return Fade(renderer.OwnMaterial()->GetColour(), startAlpha, endAlpha, Into<Colour>(renderer, paint),
                {duration, ease, finished, clamp});
}

Routine LerpAlpha(CanvasGroup& canvasGroup, float startAlpha, float endAlpha, float duration, Ease ease,
                  Action finished, bool clamp) {
    return Tween(startAlpha, endAlpha, Into<float>(canvasGroup, &CanvasGroup::SetAlpha),
                 {duration, ease, finished, clamp});
}

}  // namespace VNGameplay::CoroutineUtils
