/*
 * Ties a property name to a pair of functions that read and write one value of an object as a
 * Vec4, whatever its real type. The constructor tries the transform's names first and then
 * "Component.field", and notes the value found as the rest value. Write merges the chosen parts
 * into the current value before passing it on; where there is no reader, that current value is the
 * last one written. Blend only computes, so its result still has to be written.
 */
#include "engine/animation/animated_property.h"

#include "engine/assets/reflection.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Parts that a vector type lacks become 0; Narrow ignores them on the way back.
template <class Value>
Vec4 Widen(const Value& value) {
    if constexpr (std::same_as<Value, Vec2>) {
        return {value, 0, 0};
    } else if constexpr (std::same_as<Value, Vec3>) {
        return {value, 0};
    } else if constexpr (std::same_as<Value, Colour>) {
        return value.ToVec4();
    } else {
        return Vec4(value);
    }
}

// Undoes Widen, and settles values that lie between two steps: a bool is on from 0.5, and an int
// is rounded, so 2.6 gives 3.
template <class Value>
Value Narrow(const Vec4& value) {
    if constexpr (std::same_as<Value, bool>) {
        return value.x >= 0.5f;
    } else if constexpr (std::same_as<Value, int>) {
        return static_cast<int>(std::lround(value.x));
    } else if constexpr (std::same_as<Value, float>) {
        return value.x;
    } else if constexpr (std::same_as<Value, Colour>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return Value(value);
    }
}

/// Each angle from -180 to 180.
Vec4 Signed(Vec4 degrees) {
    // std::remainder takes off the nearest multiple of 360, so 270 becomes -90 and 350 becomes
    // -10.
    for (int part = 0; part < Vec4::length(); ++part) degrees[part] = std::remainder(degrees[part], 360.0f);
    return degrees;
}

Vec3 PositionOf(const Transform& transform) {
    const RectTransform* rectangle = RectTransform::Of(transform.Object());
    if (!rectangle) return transform.LocalPosition();
    // A rectangle's x and y are its anchored position; its depth is still the transform's own.
    return {rectangle->AnchoredPosition(), transform.LocalPosition().z};
}

void Move(Transform& transform, const Vec3& position) {
    RectTransform* rectangle = RectTransform::Of(transform.Object());
    // For a rectangle this is needed only to change the depth. It also puts anchored numbers into
    // the local x and y, so SetAnchoredPosition has to follow and put them right.
    if (!rectangle || position.z != transform.LocalPosition().z) transform.SetLocalPosition(position);
    if (rectangle) rectangle->SetAnchoredPosition(Vec2(position));
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& object, std::string_view name, const Data& place)
    : m_alive(object.GetLifeline()) {
    if (!BindTransform(object, name) && !BindComponent(object, name)) {
        place.Fail("\"" + object.Name() + "\" has no property \"" + std::string(name) + "\" that can be animated");
    }
    // Must follow the binding. An "offset" has no reader and so rests at 0, which means its
    // starting place.
    m_rest = Read();
}

template <class Value, class Getter, class Setter>
bool AnimatedProperty::Bind(Getter get, Setter set, Kind kind) {
    // A null getter leaves m_read empty, and Read then answers with m_written.
    if constexpr (!std::is_null_pointer_v<Getter>) m_read = [get] { return Widen<Value>(get()); };
    m_write = [set](const Vec4& value) { set(Narrow<Value>(value)); };
    m_kind = kind;
    return true;
}

bool AnimatedProperty::BindTransform(SceneObject& object, std::string_view name) {
    Transform* const at = &object.GetTransform();
    if (name == "active") {
        return Bind<bool>([at] { return at->Object().IsActiveSelf(); }, [at](bool on) { at->Object().SetActive(on); },
                          Kind::SWITCH);
    }
    if (name == "position") return Bind<Vec3>([at] { return PositionOf(*at); }, [at](Vec3 to) { Move(*at, to); });
    // The starting place is captured once, so offsets do not add up: from x = 10, writing 5 twice
    // gives 15 both times.
    if (name == "offset") return Bind<Vec3>(nullptr, [at, home = PositionOf(*at)](Vec3 by) { Move(*at, home + by); });
    if (name == "scale") return Bind<Vec3>([at] { return at->LocalScale(); }, [at](Vec3 to) { at->SetLocalScale(to); });
    if (name == "rotation") {
        // With no reader, m_written has to start with the present angles; otherwise the rest value
        // would be 0, and writing one angle would reset the other two.
        m_written = Signed(Widen(at->LocalEuler()));
        return Bind<Vec3>(nullptr, [at](Vec3 degrees) { at->SetLocalEuler(degrees); }, Kind::ANGLES);
    }

    RectTransform* const rect = RectTransform::Of(object);
    // The names below exist only on rectangles; false lets the constructor try the components.
    if (!rect) return false;
    if (name == "size") {
        return Bind<Vec2>([rect] { return rect->SizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); });
    }
    if (name == "anchorMin") {
        return Bind<Vec2>([rect] { return rect->AnchorMin(); },
                          [rect](Vec2 min) { rect->SetAnchors(min, rect->AnchorMax()); });
    }
    return name == "anchorMax" && Bind<Vec2>([rect] { return rect->AnchorMax(); },
                                             [rect](Vec2 max) { rect->SetAnchors(rect->AnchorMin(), max); });
}

bool AnimatedProperty::BindComponent(SceneObject& object, std::string_view name) {
    const std::size_t dot = name.find('.');
    // The part before the dot names the component. A name without a dot belongs to none.
    Component* const component = dot == name.npos ? nullptr : object.GetComponent(name.substr(0, dot));
    if (!component) return false;
    // The functions below hold the component's address, and it can be destroyed while its object
    // lives on, so its own lifeline replaces the object's.
    m_alive = component->GetLifeline();

    const std::string_view fieldName = name.substr(dot + 1);
    if (fieldName == "enabled") {
        return Bind<bool>([component] { return component->IsEnabled(); },
                          [component](bool on) { component->SetEnabled(on); }, Kind::SWITCH);
    }

    // The cast to void* gives the start of the complete object, whichever base the pointer refers
    // to.
    const TypeInfo::BoundField field = component->Type()->FindField(dynamic_cast<void*>(component), fieldName);
    // The first argument serves only to name the type, which must match the field's exactly, so at
    // most one of the attempts below binds.
    const auto bindAs = [&]<class Value>(Value, Kind kind = Kind::NUMBERS) {
        if (!field.info || *field.info->type != typeid(Value)) return false;
        auto* const address = static_cast<Value*>(field.address);
        const auto set = [address, component](const Value& value) {
            // The new value is stored first, and the component is told only if it differs from the
            // old one.
            if (std::exchange(*address, value) != value) component->OnFieldAnimated();
        };
        return Bind<Value>([address] { return *address; }, set, kind);
    };
    return bindAs(float{}) || bindAs(Colour{}) || bindAs(Vec2{}) || bindAs(Vec3{}) || bindAs(Vec4{}) || bindAs(int{}) ||
           bindAs(bool{}, Kind::SWITCH);
}

Vec4 AnimatedProperty::Read() const {
    return m_read && *m_alive ? m_read() : m_written;
}

void AnimatedProperty::Write(const Vec4& value, unsigned parts) {
    if (!*m_alive) return;
    // Parts left out keep their current value: with parts = 5, binary 101, x and z are written
    // while y and w stay.
    Vec4 whole = Read();
    for (int part = 0; part < Vec4::length(); ++part) {
        if (parts >> part & 1u) whole[part] = value[part];
    }
    m_written = whole;
    m_write(whole);
}

Vec4 AnimatedProperty::Blend(const Vec4& from, const Vec4& to, float weight) const {
    if (m_kind == Kind::SWITCH || weight >= 1) return to;
    // From 170 to -170 the difference 340 is signed to -20, so the blend starts at -190 and is at
    // -180 halfway, instead of swinging back through 0.
    return Lerp(m_kind == Kind::ANGLES ? to + Signed(from - to) : from, to, weight);
}

}  // namespace engine
