#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// A designer's curve: a cubic through its keys, level beyond the first and the last. Written as a list of keys,
/// each [time, value] or [time, value, slope]; a key without a slope takes that of the line between its neighbours.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope;
    };

    /// `keys` rise strictly in time.
    explicit Curve(std::vector<Key> keys = {});
    static Asset<Curve> FromData(const Data& data);

    /// 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> m_keys;
};

}  // namespace engine
