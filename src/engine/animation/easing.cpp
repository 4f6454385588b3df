/*
 * Computes easing curves from a table of families and reads their names. Eased and ReadPlain both
 * turn a curve's number into a family and a form by division, so the enumeration, FAMILIES and
 * FORMS must keep the same order.
 */
#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/data.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;

template <int EXPONENT>
float Power(float x) {
    return std::pow(x, static_cast<float>(EXPONENT));
}

// Dips below 0 until x reaches overshoot / (overshoot + 1), then climbs to 1; a larger overshoot
// dips deeper.
float Back(float x, float overshoot) {
    return x * x * ((overshoot + 1) * x - overshoot);
}

// The phase must be 10 plus a quarter of the period, as 10.75 is for 3, for the curve to arrive at
// 1.
float Elastic(float x, float phase, float period) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (x == 0 || x == 1) return x;
    return -std::exp2(10 * x - 10) * std::sin((10 * x - phase) * 2 * PI / period);
}

// Four parabolas of equal steepness. Neighbours meet at height 1, and each lowest point is nearer
// to 1 than the one before: 0, 0.75, 0.9375, 0.984375.
float OutBounce(float x) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [x](float middle, float lowest) {
        return STEEPNESS * (x - middle / SPAN) * (x - middle / SPAN) + lowest;
    };
    if (x < 1 / SPAN) return arc(0, 0);
    if (x < 2 / SPAN) return arc(1.5f, 0.75f);
    if (x < 2.5 / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Three curves from one: "out" is "in" turned about its middle, and "in-out" is half of each.
struct Family {
    std::string_view name;
    float (*in)(float);
    /// For the families whose in-out form is tuned apart.
    float (*inHalf)(float) = in;
};

// A new family needs its three values at the same place in Ease.
constexpr std::array FAMILIES = {
    Family{"Sine", [](float x) { return 1 - std::cos(x * PI / 2); }},
    Family{"Back", [](float x) { return Back(x, BACK_OVERSHOOT); },
           [](float x) { return Back(x, BACK_OVERSHOOT * 1.525f); }},
    Family{"Quad", Power<2>},
    Family{"Cubic", Power<3>},
    Family{"Quart", Power<4>},
    Family{"Quint", Power<5>},
    Family{"Expo", [](float x) { return x == 0 ? 0 : std::exp2(10 * x - 10); }},
    Family{"Circ", [](float x) { return 1 - std::sqrt(std::fmax(1 - x * x, 0.0f)); }},
    Family{"Elastic", [](float x) { return Elastic(x, 10.75f, 3); }, [](float x) { return Elastic(x, 11.125f, 4.5f); }},
    Family{"Bounce", [](float x) { return 1 - OutBounce(1 - x); }},
};

constexpr std::array<std::string_view, 3> FORMS = {"in", "out", "inOut"};
constexpr std::size_t CURVE_COUNT = FAMILIES.size() * FORMS.size();

}  // namespace

float Eased(Ease ease, float x) {
    // LINEAR is 0 and wraps round to a huge index, which the next test catches together with
    // values past the end. OUT_BACK is 5, so index 4 gives family 1, Back, and form 1, "out".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    if (index >= CURVE_COUNT) return x;

    const Family& family = FAMILIES[index / FORMS.size()];
    switch (index % FORMS.size()) {
        case 0:
            return family.in(x);
        case 1:
            return 1 - family.in(1 - x);
        default:
            // The second half is the first turned about the middle: Quad at 0.75 gives 1 - 0.5 *
            // 0.5 / 2 = 0.875.
            return x < 0.5f ? family.inHalf(2 * x) / 2 : 1 - family.inHalf(2 - 2 * x) / 2;
    }
}

void ReadPlain(const Data& data, Ease& ease) {
    ease = Ease::LINEAR;
    if (data.Text() == "linear") return;
    for (std::size_t index = 0; index < CURVE_COUNT; ++index) {
        ease = static_cast<Ease>(index + 1);
        if (data.Text() == std::string(FORMS[index % FORMS.size()]).append(FAMILIES[index / FORMS.size()].name)) return;
    }
    data.Fail("unknown ease \"" + data.Text() + "\"");
}

}  // namespace engine
