#include <fmt/core.h>

#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>

#include "backend/json/json.h"

using namespace VNCore;

namespace VNServer::Json {

namespace {

struct Writer {
    std::string text;

    void Write(const Value& value) { std::visit(*this, value.Content()); }

    void operator()(std::monostate) { text += "null"; }
    void operator()(bool value) { text += value ? "true" : "false"; }
    void operator()(std::signed_integral auto value) { text += std::to_string(value); }

    void operator()(std::floating_point auto value) {
        if (!std::isfinite(value)) return Write(nullptr);
        const std::string digits = fmt::format("{}", value);
        text += digits;
        // Keeps a whole number from reading back as an integer.
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    /// Signatures cover ASCII alone, so everything else is escaped.
    void operator()(const std::string& value) {
        text += nlohmann::json(value).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    }

    void operator()(const List& list) {
        text += '[';
        for (const Value& item : list) {
            if (&item != list.data()) text += ',';
            Write(item);
        }
        text += ']';
    }

    void operator()(const Table& table) {
        text += '{';
        for (const Table::Entry& entry : table) {
            if (&entry != table.begin()) text += ',';
            (*this)(entry.key);
            text += ':';
            Write(entry.value);
        }
        text += '}';
    }
};

}  // namespace

std::string Encode(const Value& value) {
    Writer writer;
    writer.Write(value);
    return std::move(writer.text);
}

}  // namespace VNServer::Json
