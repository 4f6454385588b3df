/*
 * Encodes a table by visiting each value and appending its bytes, and decodes it with a recursive
 * reader that moves the caller's view forward. Writer and Reader count depth and values alike,
 * with the outer table at depth 0 and as value 1, so what Append accepts stays within the limits
 * of Take. A broken limit sets a flag that stays set, and the two functions turn it into false.
 */
#include "backend/cache/value_codec.h"

#include <bit>
#include <cstring>

using namespace VNCore;

namespace VNServer::ValueCodec {

namespace {

// Writer and Reader copy numbers straight from and to memory, which gives the stored byte order
// only on such a machine.
static_assert(std::endian::native == std::endian::little);

/// Twice what an answer may have, which leaves room for the snapshot around a record.
constexpr int MAX_DEPTH = 128;

/// Stored in files, so the numbers must stay.
enum class Kind : std::uint8_t { NONE, BOOLEAN, INT32, INT64, FLOAT, DOUBLE, TEXT, LIST, TABLE };

using Length = std::uint32_t;

class Writer {
public:
    explicit Writer(std::string& bytes) : m_bytes(bytes) {}

    bool IsTooDeep() const { return m_tooDeep; }

    void operator()(std::monostate) { Put(Kind::NONE); }
    void operator()(bool value) { Put(Kind::BOOLEAN, static_cast<std::uint8_t>(value)); }
    // For example, 5 becomes the bytes 02 05 00 00 00: the kind, then four bytes of number.
    void operator()(std::int32_t value) { Put(Kind::INT32, value); }
    void operator()(std::int64_t value) { Put(Kind::INT64, value); }
    void operator()(float value) { Put(Kind::FLOAT, value); }
    void operator()(double value) { Put(Kind::DOUBLE, value); }

    void operator()(const std::string& text) {
        Put(Kind::TEXT);
        PutText(text);
    }

    void operator()(const List& list) {
        Put(Kind::LIST, static_cast<Length>(list.size()));
        for (const Value& item : list) PutNested(item);
    }

    void operator()(const Table& table) {
        Put(Kind::TABLE, static_cast<Length>(table.size()));
        for (const auto& [key, value] : table) {
            PutText(key);
            PutNested(value);
        }
    }

private:
    // Each argument is appended alone and at the width of its own type, which is why sizes are
    // cast to Length first.
    void Put(auto... numbers) { (m_bytes.append(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...); }

    void PutText(const std::string& text) {
        Put(static_cast<Length>(text.size()));
        m_bytes += text;
    }

    void PutNested(const Value& value) {
        // Depth falls again on the way out, but the count only grows.
        if (++m_depth > MAX_DEPTH || ++m_values > MAX_VALUES) m_tooDeep = true;
        if (!m_tooDeep) std::visit(*this, value.Content());
        --m_depth;
    }

    std::string& m_bytes;
    int m_depth = 0;
    /// The table itself counts, as it does for the reader.
    std::size_t m_values = 1;
    bool m_tooDeep = false;
};

/// Once it meets damage, everything reads as zero or empty.
class Reader {
public:
    explicit Reader(std::string_view& bytes) : m_bytes(bytes) {}

    bool IsDamaged() const { return m_damaged; }

    Value Read(int depth) {
        if (depth > MAX_DEPTH || ++m_values > MAX_VALUES) m_damaged = true;
        // After damage Number gives 0, which is Kind::NONE, so the recursion ends here without a
        // special case.
        switch (Number<Kind>()) {
            case Kind::NONE:
                return nullptr;
            case Kind::BOOLEAN:
                return Number<std::uint8_t>() != 0;
            case Kind::INT32:
                return Number<std::int32_t>();
            case Kind::INT64:
                return Number<std::int64_t>();
            case Kind::FLOAT:
                return Number<float>();
            case Kind::DOUBLE:
                return Number<double>();
            case Kind::TEXT:
                return Text();
            case Kind::LIST:
                return ReadList(depth);
            case Kind::TABLE:
                return ReadTable(depth);
        }
        m_damaged = true;
        return nullptr;
    }

private:
    std::string_view Bytes(std::size_t count) {
        if (count > m_bytes.size()) m_damaged = true;
        const std::string_view taken = m_bytes.substr(0, m_damaged ? 0 : count);
        m_bytes.remove_prefix(taken.size());
        return taken;
    }

    template <class T>
    T Number() {
        T number{};
        const std::string_view taken = Bytes(sizeof(T));
        if (!m_damaged) std::memcpy(&number, taken.data(), sizeof(T));
        return number;
    }

    std::string Text() { return std::string(Bytes(Number<Length>())); }

    List ReadList(int depth) {
        List list;
        // A length of 5 with only two items left in the bytes ends after the third Read, which
        // finds nothing and sets the flag.
        for (auto left = Number<Length>(); left > 0 && !m_damaged; --left) list.push_back(Read(depth + 1));
        return list;
    }

    Table ReadTable(int depth) {
        Table table;
        for (auto left = Number<Length>(); left > 0 && !m_damaged; --left) {
            std::string key = Text();
            // The value is read even for a repeated name, to move past its bytes.
            Value value = Read(depth + 1);
            // Of a name that is there twice, the first stands, as in every stored file: no write repeats one.
            if (!table.Contains(key)) table.Set(std::move(key), std::move(value));
        }
        return table;
    }

    std::string_view& m_bytes;
    std::size_t m_values = 0;
    bool m_damaged = false;
};

}  // namespace

// After false, `bytes` still holds the part that was written, which is not a whole table.
bool Append(std::string& bytes, const Table& table) {
    Writer writer(bytes);
    writer(table);
    return !writer.IsTooDeep();
}

// On failure `table` keeps its old content, but `bytes` may already have moved forward. On
// success, whatever follows the table remains in `bytes`.
bool Take(std::string_view& bytes, Table& table) {
    Reader reader(bytes);
    Value value = reader.Read(0);
    if (reader.IsDamaged() || !value.Is<Table>()) return false;
    table = std::move(*value.As<Table>());
    return true;
}

}  // namespace VNServer::ValueCodec
