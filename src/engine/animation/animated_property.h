#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/data.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class SceneObject;

/// One value of one object that tracks can write, as up to four numbers.
class AnimatedProperty {
public:
    /// Fails at `place` when the object has no such property.
    AnimatedProperty(SceneObject& object, std::string_view name, const Data& place);

    /// The value before anything was written.
    const Vec4& Rest() const { return m_rest; }
    Vec4 Read() const;
    /// Writes the given parts. Once the target is destroyed, nothing happens.
    void Write(const Vec4& value, unsigned parts);
    /// `weight` of the way between two values; switches flip at once and angles take the shorter way.
    Vec4 Blend(const Vec4& from, const Vec4& to, float weight) const;

private:
    enum class Kind { NUMBERS, ANGLES, SWITCH };

    bool BindTransform(SceneObject& object, std::string_view name);
    bool BindComponent(SceneObject& object, std::string_view name);
    template <class Value, class Getter, class Setter>
    bool Bind(Getter get, Setter set, Kind kind = Kind::NUMBERS);

    Lifeline m_alive;
    Kind m_kind = Kind::NUMBERS;
    /// Empty where the last value written must be remembered, because the target cannot give it back exactly.
    std::function<Vec4()> m_read;
    std::function<void(const Vec4&)> m_write;
    Vec4 m_rest{0};
    Vec4 m_written{0};
};

}  // namespace engine
