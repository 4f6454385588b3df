#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// The standard easing curves. Each takes 0 to 0 and 1 to 1; the back and elastic ones overshoot on the way.
enum class Ease {
    // clang-format off
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
    // clang-format on
};

/// A value outside the enumeration counts as LINEAR.
float Eased(Ease ease, float x);

/// Written as "linear", "inSine", "outBack", "inOutCubic" and so on.
void ReadPlain(const Data& data, Ease& ease);

}  // namespace engine
