/*
 * Finds described fields and actions by name and fills values from Data. ReadFields goes through
 * an object's members, finds the field for each in the type or its bases, and calls the read
 * function stored with it; for plain types that ends in a ReadPlain overload. These check range
 * and shape before they assign, and report through Data::Fail, so that the message names the
 * place. Named colours come from a palette that is itself loaded as a resource.
 */
#include "engine/assets/reflection.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

Colour ReadHexColour(const Data& data) {
    const std::string& text = data.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // The parser stops at the first character that is no hex digit, so comparing with `end`
    // rejects "#12G456". The shape is tested first, so there is a character to skip.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        data.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // Adds full opacity, so both forms have red in the top byte: "#102030" becomes 0x102030FF, and
    // its red is 16/255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

struct Palette {
    std::map<std::string, Colour, std::less<>> colours;

    static Asset<Palette> FromData(const Data& data) {
        auto palette = std::make_shared<Palette>();
        // Entries must be hex: a name here would need the palette that is still being loaded.
        for (const Data& member : data.Members()) palette->colours[member.Key()] = ReadHexColour(member);
        return palette;
    }
};

template <class Vector>
void ReadVector(const Data& data, Vector& vector) {
    if (data.IsNumber()) {
        vector = Vector(Read<float>(data));
        return;
    }
    const auto items = data.Items();
    if (std::ssize(items) != Vector::length()) data.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) vector[i] = Read<float>(items[static_cast<std::size_t>(i)]);
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : m_name(BareNameOf(type)) {}

// The type's own fields come first, so they hide a base's field of the same name. The pointer is
// converted at each step up, since a base may lie at another address within the object.
TypeInfo::BoundField TypeInfo::FindField(void* object, std::string_view name) const {
    for (const FieldInfo& field : m_fields) {
        if (field.name == name) return {&field, field.address(object)};
    }
    return m_base ? m_base->FindField(m_toBase(object), name) : BoundField{};
}

// The result holds a plain pointer to `object`, which must outlive it. An unknown name gives an
// empty function.
std::function<void()> TypeInfo::FindAction(void* object, std::string_view name) const {
    for (const auto& action : m_actions) {
        if (action.first == name) return [call = &action.second, object] { (*call)(object); };
    }
    return m_base ? m_base->FindAction(m_toBase(object), name) : nullptr;
}

void TypeInfo::ReadField(void* object, const Data& member, const Binder* binder) const {
    const BoundField field = FindField(object, member.Key());
    if (!field.info) member.Fail(m_name + " has no such field");
    field.info->read(member, field.address, binder);
}

// Fields that the data does not mention keep the value they had.
void TypeInfo::ReadFields(void* object, const Data& data, const Binder* binder) const {
    for (const Data& member : data.Members()) ReadField(object, member, binder);
}

bool TypeInfo::IsA(std::string_view name) const {
    return m_name == name || (m_base && m_base->IsA(name));
}

void ReadPlain(const Data& data, bool& value) {
    value = data.Bool();
}

void ReadPlain(const Data& data, int& value) {
    // 3000000000 is a whole number for Integer() but does not fit a 32-bit int.
    if (!std::in_range<int>(data.Integer())) data.Fail("the number is too large");
    value = static_cast<int>(data.Integer());
}

void ReadPlain(const Data& data, std::int64_t& value) {
    value = data.Integer();
}

void ReadPlain(const Data& data, float& value) {
    // Compared as a double, because converting a value outside float's range is undefined.
    if (std::abs(data.Number()) > std::numeric_limits<float>::max()) data.Fail("the number is too large");
    value = static_cast<float>(data.Number());
}

void ReadPlain(const Data& data, double& value) {
    value = data.Number();
}

void ReadPlain(const Data& data, std::string& value) {
    value = data.Text();
}

void ReadPlain(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void ReadPlain(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void ReadPlain(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void ReadPlain(const Data& data, Rect& value) {
    const auto numbers = Read<Vec4>(data);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const Data& data, Colour& value) {
    const std::string_view text = data.Text();
    if (text.starts_with('#')) {
        value = ReadHexColour(data);
        return;
    }

    const std::size_t slash = text.find('/');
    // Held in a local so that the palette outlives the iterator into it.
    const auto palette = Resources::Require<Palette>("Configs/Palette");
    // "navy/0.6" looks up "navy"; without a slash, the length is npos and the whole text is the
    // name.
    const auto named = palette->colours.find(text.substr(0, slash));
    if (named == palette->colours.end()) data.Fail(fmt::format("the palette has no colour \"{}\"", text));
    value = named->second;

    if (slash == std::string_view::npos) return;
    const auto opacity = ParseReal(text.substr(slash + 1));
    if (!opacity || *opacity < 0 || *opacity > 1) data.Fail("expected an opacity from 0 to 1 after the \"/\"");
    // Replaces the palette colour's own opacity; the two are not multiplied.
    value.a = static_cast<float>(*opacity);
}

void ReadPlain(const Data& data, Data& value) {
    value = data;
}

}  // namespace engine
