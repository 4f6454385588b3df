#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in an asset. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a JSON asset. It knows where it was written, so that whoever reads it can report a fault precisely.
/// Asking for the wrong kind, or for a missing member with `[]`, throws such an AssetError.
class Data {
public:
    enum class Kind { NONE, BOOLEAN, NUMBER, TEXT, LIST, OBJECT };

    /// Comments are allowed, and members keep their order.
    static Data Parse(std::string_view json, std::string file);

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::NONE; }
    bool IsBool() const { return m_kind == Kind::BOOLEAN; }
    bool IsNumber() const { return m_kind == Kind::NUMBER; }
    bool IsText() const { return m_kind == Kind::TEXT; }
    bool IsList() const { return m_kind == Kind::LIST; }
    bool IsObject() const { return m_kind == Kind::OBJECT; }

    bool Bool() const;
    double Number() const;
    std::int64_t Integer() const;
    const std::string& Text() const;
    std::span<const Data> Items() const;
    /// Each member has its Key().
    std::span<const Data> Members() const;
    const std::string& Key() const { return m_key; }

    const Data* Find(std::string_view key) const;
    const Data& operator[](std::string_view key) const;
    /// Fails on the first member that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This value with `other` laid over it: objects merge member by member, anything else is replaced.
    Data OverlaidWith(const Data& other) const;

    /// Where the asset made from this value is kept, so that all copies of a template share what it has in place.
    std::shared_ptr<void>& MadeAsset() const;

    /// A null value at the same place, for reporting faults that show only later.
    Data Marker() const;
    /// Such as "Prefabs/Door.json: children[Knob].components".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view why) const;

private:
    friend class DataBuilder;

    struct Origin;

    void Expect(Kind kind) const;

    Kind m_kind = Kind::NONE;
    double m_number = 0;
    std::string m_text;
    std::string m_key;
    std::vector<Data> m_children;
    std::shared_ptr<const Origin> m_origin;
};

}  // namespace engine
