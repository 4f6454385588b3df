#include "gameplay_kit/tweens/vn_ease.h"

namespace VNGameplay::VNEase {

EaseFunction GetEase(Type type) {
    return [type](float fraction) { return engine::Eased(type, fraction); };
}

EaseFunction GetEase(engine::Asset<engine::Curve> curve) {
    if (!curve) return Linear;
    return [curve = std::move(curve)](float fraction) { return curve->Evaluate(fraction); };
}

}  // namespace VNGameplay::VNEase
