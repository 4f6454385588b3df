#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/assets/curve.h"

/// The easing curves of the kit's tweens: the engine's named ones, or a designer's.
namespace VNGameplay::VNEase {

using Type = engine::Ease;
/// From a fraction of the time to a weight, which some curves take beyond 0 and 1.
using EaseFunction = std::function<float(float)>;

/// An unknown type and a missing curve are linear.
EaseFunction GetEase(Type type);
EaseFunction GetEase(engine::Asset<engine::Curve> curve);

/// A tween's ease argument: a type or a curve asset.
struct Choice {
    Choice(Type type = Type::LINEAR) : function(GetEase(type)) {}
    Choice(engine::Asset<engine::Curve> curve) : function(GetEase(std::move(curve))) {}

    EaseFunction function;
};

template <Type type>
float Evaluate(float fraction) {
    return engine::Eased(type, fraction);
}

inline constexpr auto Linear = Evaluate<Type::LINEAR>;
inline constexpr auto EaseInSine = Evaluate<Type::IN_SINE>;
inline constexpr auto EaseOutSine = Evaluate<Type::OUT_SINE>;
inline constexpr auto EaseInOutSine = Evaluate<Type::IN_OUT_SINE>;
inline constexpr auto EaseInBack = Evaluate<Type::IN_BACK>;
inline constexpr auto EaseOutBack = Evaluate<Type::OUT_BACK>;
inline constexpr auto EaseInOutBack = Evaluate<Type::IN_OUT_BACK>;
inline constexpr auto EaseInQuad = Evaluate<Type::IN_QUAD>;
inline constexpr auto EaseOutQuad = Evaluate<Type::OUT_QUAD>;
inline constexpr auto EaseInOutQuad = Evaluate<Type::IN_OUT_QUAD>;
inline constexpr auto EaseInCubic = Evaluate<Type::IN_CUBIC>;
inline constexpr auto EaseOutCubic = Evaluate<Type::OUT_CUBIC>;
inline constexpr auto EaseInOutCubic = Evaluate<Type::IN_OUT_CUBIC>;
inline constexpr auto EaseInQuart = Evaluate<Type::IN_QUART>;
inline constexpr auto EaseOutQuart = Evaluate<Type::OUT_QUART>;
inline constexpr auto EaseInOutQuart = Evaluate<Type::IN_OUT_QUART>;
inline constexpr auto EaseInQuint = Evaluate<Type::IN_QUINT>;
inline constexpr auto EaseOutQuint = Evaluate<Type::OUT_QUINT>;
inline constexpr auto EaseInOutQuint = Evaluate<Type::IN_OUT_QUINT>;
inline constexpr auto EaseInExpo = Evaluate<Type::IN_EXPO>;
inline constexpr auto EaseOutExpo = Evaluate<Type::OUT_EXPO>;
inline constexpr auto EaseInOutExpo = Evaluate<Type::IN_OUT_EXPO>;
inline constexpr auto EaseInCirc = Evaluate<Type::IN_CIRC>;
inline constexpr auto EaseOutCirc = Evaluate<Type::OUT_CIRC>;
inline constexpr auto EaseInOutCirc = Evaluate<Type::IN_OUT_CIRC>;
inline constexpr auto EaseInElastic = Evaluate<Type::IN_ELASTIC>;
inline constexpr auto EaseOutElastic = Evaluate<Type::OUT_ELASTIC>;
inline constexpr auto EaseInOutElastic = Evaluate<Type::IN_OUT_ELASTIC>;
inline constexpr auto EaseInBounce = Evaluate<Type::IN_BOUNCE>;
inline constexpr auto EaseOutBounce = Evaluate<Type::OUT_BOUNCE>;
inline constexpr auto EaseInOutBounce = Evaluate<Type::IN_OUT_BOUNCE>;

}  // namespace VNGameplay::VNEase
