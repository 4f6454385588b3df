#pragma once

#include "gameplay_kit/tweens/coroutine_utils.h"

/// Shortcuts that start a tween at once on the shared routine host. Each takes the arguments of the CoroutineUtils
/// function that it names.
namespace VNGameplay::AutoExtensions {

engine::RoutineHandle Start(engine::Routine tween);

engine::RoutineHandle AutoMoveTo(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::MoveTo(transform, rest...));
}
engine::RoutineHandle AutoMoveToLocal(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::MoveToLocal(transform, rest...));
}
engine::RoutineHandle AutoScaleTo(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::ScaleTo(transform, rest...));
}
engine::RoutineHandle AutoRotate(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::Rotate(transform, rest...));
}
engine::RoutineHandle AutoRotateTo(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::RotateTo(transform, rest...));
}
engine::RoutineHandle AutoRotateToLocal(engine::Transform& transform, auto... rest) {
    return Start(CoroutineUtils::RotateToLocal(transform, rest...));
}

engine::RoutineHandle AutoLerpTo(float start, auto... rest) {
    return Start(CoroutineUtils::LerpFloat(start, rest...));
}
engine::RoutineHandle AutoLerpTo(engine::Vec3 start, auto... rest) {
    return Start(CoroutineUtils::LerpVector(start, rest...));
}
engine::RoutineHandle AutoLerpTo(engine::Colour start, auto... rest) {
    return Start(CoroutineUtils::LerpColour(start, rest...));
}

engine::RoutineHandle AutoLerpColourTo(engine::Graphic& graphic, auto... rest) {
    return Start(CoroutineUtils::LerpGraphicColour(graphic, rest...));
}
engine::RoutineHandle AutoLerpColourTo(engine::SpriteRenderer& sprite, auto... rest) {
    return Start(CoroutineUtils::LerpSpriteColour(sprite, rest...));
}
engine::RoutineHandle AutoLerpColourTo(engine::Material& material, auto... rest) {
    return Start(CoroutineUtils::LerpMaterialColour(material, rest...));
}
engine::RoutineHandle AutoLerpColourTo(engine::Renderer& renderer, auto... rest) {
    return Start(CoroutineUtils::LerpRendererColour(renderer, rest...));
}

engine::RoutineHandle AutoLerpAlphaTo(auto&& colourOrTarget, auto... rest) {
    return Start(CoroutineUtils::LerpAlpha(colourOrTarget, rest...));
}

}  // namespace VNGameplay::AutoExtensions
