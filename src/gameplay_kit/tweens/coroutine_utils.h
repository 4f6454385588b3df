#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/routines/routine.h"
#include "gameplay_kit/tweens/vn_ease.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Material;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Builds waits and tweens; nothing runs until a component starts the routine:
///
///     StartRoutine(CoroutineUtils::Delay(0.2f, Bind(&Dog::Bark)));
///
/// Tweens run on scaled time and call `finished`, which is optional, one frame after their last step. One whose target
/// is destroyed ends silently. Without `clamp`, a curve that overshoots carries the value past its ends. A duration of
/// 0 or less gives the end value.
namespace VNGameplay::CoroutineUtils {

using engine::Action;
using engine::Colour;
using engine::Routine;
using engine::Transform;
using engine::Vec3;
using Ease = VNEase::Choice;
template <class Value>
using ValueChanged = std::function<void(Value)>;

Routine Delay(float delayInSeconds, Action finished);
Routine DelayRealTime(float delayInSeconds, Action finished);
Routine WaitFrames(int frames, Action finished);
Routine WaitForEndOfFrame(Action finished);

// These three end exactly on their end value.
Routine MoveTo(Transform& transform, Vec3 origin, Vec3 target, float duration, Ease ease = {}, Action finished = {},
               bool clamp = true);
Routine MoveToLocal(Transform& transform, Vec3 origin, Vec3 target, float duration, Ease ease = {},
                    Action finished = {}, bool clamp = true);
Routine ScaleTo(Transform& transform, Vec3 startScale, Vec3 endScale, float duration, Ease ease = {},
                Action finished = {}, bool clamp = true);

/// From the rotation at the first step to the Euler angles `targetRot`; `rotationSpeed` is the share of the way covered
/// per second.
Routine Rotate(Transform& transform, Vec3 targetRot, float rotationSpeed, Ease ease = {}, Action finished = {});
// These two come to rest where their last step left them.
Routine RotateTo(Transform& transform, Vec3 targetRot, float duration, Ease ease = {}, Action finished = {},
                 bool clamp = true);
Routine RotateToLocal(Transform& transform, Vec3 targetRot, float duration, Ease ease = {}, Action finished = {},
                      bool clamp = true);

// From here on, no exact end value follows the last step.
Routine LerpFloat(float startValue, float endValue, float duration, ValueChanged<float> valueChanged,
                  Action finished = {}, Ease ease = {}, bool clamp = true);
Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration, ValueChanged<Vec3> valueChanged, Ease ease = {},
                   Action finished = {}, bool clamp = true);
Routine LerpColour(Colour startColour, Colour endColour, float duration, ValueChanged<Colour> valueChanged,
                   Ease ease = {}, Action finished = {}, bool clamp = true);

Routine LerpGraphicColour(engine::Graphic& graphic, Colour startColour, Colour endColour, float duration,
                          Ease ease = {}, Action finished = {}, bool clamp = true);
Routine LerpSpriteColour(engine::SpriteRenderer& sprite, Colour startColour, Colour endColour, float duration,
                         Ease ease = {}, Action finished = {}, bool clamp = true);
Routine LerpMaterialColour(engine::Material& material, Colour startColour, Colour endColour, float duration,
                           Ease ease = {}, Action finished = {}, bool clamp = true);
/// On the renderer's own copy of its material.
Routine LerpRendererColour(engine::Renderer& renderer, Colour startColour, Colour endColour, float duration,
                           Ease ease = {}, Action finished = {}, bool clamp = true);

// A target keeps the red, green and blue that it has at the call.
Routine LerpAlpha(Colour colour, float startAlpha, float endAlpha, float duration, ValueChanged<Colour> valueChanged,
                  Ease ease = {}, Action finished = {}, bool clamp = true);
Routine LerpAlpha(engine::Graphic& graphic, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  Action finished = {}, bool clamp = true);
Routine LerpAlpha(engine::Material& material, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  Action finished = {}, bool clamp = true);
Routine LerpAlpha(engine::Renderer& renderer, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  Action finished = {}, bool clamp = true);
Routine LerpAlpha(engine::CanvasGroup& canvasGroup, float startAlpha, float endAlpha, float duration, Ease ease = {},
                  Action finished = {}, bool clamp = true);

}  // namespace VNGameplay::CoroutineUtils
