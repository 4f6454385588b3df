/*
 * Reads keys and evaluates a smooth curve through them, holding the first and last values outside
 * their range. Evaluate blends two neighbouring keys, with slopes that SlopeAt takes from the data
 * or works out.
 */
#include "engine/assets/curve.h"

#include <algorithm>

#include "engine/assets/reflection.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

Asset<Curve> Curve::FromData(const Data& data) {
    std::vector<Key> keys;
    for (const Data& item : data.Items()) {
        const auto numbers = Read<std::vector<float>>(item);
        if (numbers.size() != 2 && numbers.size() != 3) item.Fail("expected [time, value] or [time, value, slope]");
        // Equal times would make a span of 0, by which Evaluate divides.
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("keys must rise in time");
        keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt});
    }
    return std::make_shared<Curve>(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // Written as a negation so that a time that is not a number also ends here.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(m_keys, time, {}, &Key::time) - m_keys.begin());
    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

// Without a slope of its own, a key takes that of the line between its neighbours: (0, 0), (1, 2),
// (3, 6) gives 6 / 3 = 2 in the middle. An end key stands in for its missing neighbour. At least
// two keys are needed, and Evaluate returns early for fewer.
float Curve::SlopeAt(std::size_t index) const {
    const Key& before = m_keys[index == 0 ? 0 : index - 1];
    const Key& after = m_keys[std::min(index + 1, m_keys.size() - 1)];
    return m_keys[index].slope.value_or((after.value - before.value) / (after.time - before.time));
}

}  // namespace engine
