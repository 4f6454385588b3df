#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "backend/json/json.h"

using namespace VNCore;

namespace VNServer::Json {

namespace {

/// Builds a Value from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool number_integer(std::int64_t value) override {
        constexpr std::int64_t LIMIT = std::numeric_limits<std::int32_t>::max();
        if (value < -LIMIT || value > LIMIT) return Add(value);
        return Add(static_cast<std::int32_t>(value));
    }

    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value)) : null();
    }

    bool number_float(double value, const std::string& text) override {
        const bool isHugeInteger = text.find_first_not_of("-0123456789") == std::string::npos;
        if (isHugeInteger || std::abs(value) > std::numeric_limits<float>::max()) return null();
        return Add(static_cast<float>(value));
    }

    bool start_object(std::size_t) override { return Open(Table()); }
    bool start_array(std::size_t) override { return Open(List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        m_open.back().nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    Value TakeResult() { return std::move(m_result); }

private:
    struct Container {
        Value value;
        std::string nextKey;
    };

    bool Add(Value value) {
        if (++m_values > MAX_VALUES) return false;
        if (m_open.empty()) {
            m_result = std::move(value);
        } else if (auto* list = m_open.back().value.As<List>()) {
            list->push_back(std::move(value));
        } else {
            m_open.back().value.As<Table>()->Set(std::move(m_open.back().nextKey), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        m_open.push_back({std::move(container), {}});
        return m_open.size() <= MAX_DEPTH;
    }

    bool Close() {
        Value finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> m_open;
    Value m_result;
    std::size_t m_values = 0;
};

std::optional<Value> Parse(std::string_view text, bool allowComments) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments)) {
        return std::nullopt;
    }
    return builder.TakeResult();
}

}  // namespace

std::optional<Value> Decode(std::string_view text) {
    return Parse(text, false);
}

std::optional<Value> DecodeAsset(std::string_view text) {
    return Parse(text, true);
}

Table TableOrEmpty(std::optional<Value> decoded) {
    Table* table = decoded ? decoded->As<Table>() : nullptr;
    return table ? std::move(*table) : Table();
}

}  // namespace VNServer::Json
