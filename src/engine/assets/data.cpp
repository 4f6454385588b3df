/*
 * Turns JSON text into a tree of Data values and reads them back with checks. Parse passes the
 * parsed JSON to DataBuilder, which copies it node by node and gives each node an Origin, whose
 * Location links up to the file. The readers and lookups report a mismatch through Fail, and Place
 * walks those links to name the spot. Copies of a Data share its Origin, and with it the slot for
 * the asset made from it.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Links run only from child to parent, so any value can keep its whole path alive without a cycle.
struct Location {
    std::shared_ptr<const Location> parent;
    /// The file at the top; below that, ".member" or "[item]".
    std::string step;
};

}  // namespace

// The location stands apart, so that an asset which remembers places inside itself does not keep itself alive.
struct Data::Origin {
    std::shared_ptr<const Location> location;
    // Mutable because a Data holds its Origin as const, while MadeAsset hands out a writable slot
    // from a const value.
    mutable std::shared_ptr<void> asset;
};

class DataBuilder {
public:
    static Data Build(const nlohmann::ordered_json& json, std::shared_ptr<const Location> parent, std::string step) {
        Data data;
        const auto location = std::make_shared<const Location>(Location{std::move(parent), std::move(step)});
        data.m_origin = std::make_shared<Data::Origin>(Data::Origin{location});
        // A JSON null matches none of these branches: the node keeps Kind::NONE but still has its
        // place.
        if (json.is_boolean()) {
            data.m_kind = Data::Kind::BOOLEAN;
            data.m_number = json.get<bool>() ? 1 : 0;
        } else if (json.is_number()) {
            data.m_kind = Data::Kind::NUMBER;
            data.m_number = json.get<double>();
        } else if (json.is_string()) {
            data.m_kind = Data::Kind::TEXT;
            data.m_text = json.get<std::string>();
        } else if (json.is_structured()) {
            data.m_kind = json.is_array() ? Data::Kind::LIST : Data::Kind::OBJECT;
            data.m_children.reserve(json.size());
            for (auto child = json.begin(); child != json.end(); ++child) {
                // The child is not yet in the list, so the current size is its index: 0 for the
                // first.
                const std::string childStep =
                    json.is_array() ? ItemStep(*child, data.m_children.size()) : "." + child.key();
                data.m_children.push_back(Build(*child, location, childStep));
                if (json.is_object()) data.m_children.back().m_key = child.key();
            }
        }
        return data;
    }

private:
    // A name finds the place faster than a count does.
    static std::string ItemStep(const nlohmann::ordered_json& item, std::size_t index) {
        // `find` gives the end for anything but an object, so plain items fall back to the index:
        // {"name": "Knob"} becomes "[Knob]", a bare third item "[2]".
        const auto name = item.find("name");
        const bool named = name != item.end() && name->is_string();
        return "[" + (named ? name->get<std::string>() : std::to_string(index)) + "]";
    }
};

Data Data::Parse(std::string_view json, std::string file) {
    try {
        return DataBuilder::Build(nlohmann::ordered_json::parse(json, nullptr, true, true), nullptr, file);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        // The library starts its messages with a bracketed identifier; the text after "] " is what
        // a designer can use.
        throw AssetError(fmt::format("{}: {}", file, message.substr(message.find("] ") + 2)));
    }
}

bool Data::Bool() const {
    Expect(Kind::BOOLEAN);
    return m_number != 0;
}

double Data::Number() const {
    Expect(Kind::NUMBER);
    return m_number;
}

std::int64_t Data::Integer() const {
    constexpr double LARGEST_EXACT = 9007199254740992.0;
    // Number() checks the kind first. 3.0 passes and 3.5 fails; the bound is 2^53, beyond which a
    // double can no longer hold every whole number.
    if (Number() != std::trunc(m_number) || std::abs(m_number) > LARGEST_EXACT) Fail("expected a whole number");
    return static_cast<std::int64_t>(m_number);
}

const std::string& Data::Text() const {
    Expect(Kind::TEXT);
    return m_text;
}

std::span<const Data> Data::Items() const {
    Expect(Kind::LIST);
    return m_children;
}

std::span<const Data> Data::Members() const {
    Expect(Kind::OBJECT);
    return m_children;
}

// Null means only that the key is absent; a value that is not an object throws in Members().
const Data* Data::Find(std::string_view key) const {
    const auto members = Members();
    const auto member = std::ranges::find(members, key, &Data::m_key);
    return member == members.end() ? nullptr : &*member;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& member : Members()) {
        if (std::ranges::find(keys, member.m_key) == keys.end()) member.Fail("unknown member");
    }
}

// {"a": 1, "b": {"c": 2}} under {"b": {"d": 3}} gives {"a": 1, "b": {"c": 2, "d": 3}}. New members
// go to the end, and a null in `other` replaces the value instead of removing it.
Data Data::OverlaidWith(const Data& other) const {
    if (!IsObject() || !other.IsObject()) return other;

    Data merged = *this;
    // The copy still shares this value's Origin; without a new one, the merged value would be
    // given the asset made from the unmerged one.
    merged.m_origin = std::make_shared<Origin>(Origin{other.m_origin->location});
    for (const Data& member : other.m_children) {
        const auto existing = std::ranges::find(merged.m_children, member.m_key, &Data::m_key);
        if (existing == merged.m_children.end()) {
            merged.m_children.push_back(member);
        } else {
            *existing = existing->OverlaidWith(member);
        }
    }
    return merged;
}

std::shared_ptr<void>& Data::MadeAsset() const {
    return m_origin->asset;
}

// Only the location is shared, so holding a marker keeps neither the asset nor the children alive.
Data Data::Marker() const {
    Data marker;
    if (m_origin) marker.m_origin = std::make_shared<Origin>(Origin{m_origin->location});
    return marker;
}

std::string Data::Place() const {
    if (!m_origin) return "(no file)";
    std::string path;
    const Location* at = m_origin->location.get();
    // Stops at the file, the one link without a parent. Steps are met innermost first, hence the
    // insertion at the front.
    for (; at->parent; at = at->parent.get()) path.insert(0, at->step);
    if (path.empty()) return at->step;
    return at->step + ": " + path.substr(path.starts_with('.') ? 1 : 0);
}

void Data::Fail(std::string_view why) const {
    throw AssetError(fmt::format("{}: {}", Place(), why));
}

void Data::Expect(Kind kind) const {
    // In the order of Kind, whose values serve as indices here.
    static constexpr std::array NAMES = {"null", "true or false", "a number", "a text", "a list", "an object"};
    if (m_kind == kind) return;
    Fail(fmt::format("expected {}, not {}", NAMES.at(static_cast<std::size_t>(kind)),
                     NAMES.at(static_cast<std::size_t>(m_kind))));
}

}  // namespace engine
