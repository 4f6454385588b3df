#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// One argument of a recorded call: a flag, a number, a text or a table of texts.
class CallArgument {
public:
    using TextTable = std::map<std::string, std::string>;
    using Storage = std::variant<bool, std::int64_t, double, std::string, TextTable>;

    CallArgument(bool flag) : m_value(flag) {}
    CallArgument(std::integral auto number) : m_value(static_cast<std::int64_t>(number)) {}
    CallArgument(double number) : m_value(number) {}
    CallArgument(const char* text) : m_value(std::string(text)) {}
    CallArgument(std::string_view text) : m_value(std::string(text)) {}
    CallArgument(std::string text) : m_value(std::move(text)) {}
    CallArgument(TextTable table) : m_value(std::move(table)) {}

    /// As a bool, std::int64_t, double, std::string or TextTable; throws for the wrong one.
    template <class T>
    const T& As() const {
        return std::get<T>(m_value);
    }
    const Storage& Value() const { return m_value; }

    bool operator==(const CallArgument&) const = default;

private:
    Storage m_value;
};

struct Call {
    using Arguments = std::map<std::string, CallArgument, std::less<>>;

    std::string service;
    std::string call;
    Arguments args;

    bool operator==(const Call&) const = default;
};

/// What the stand-ins were asked to do, for tests and the drive tool. Only the newest few thousand calls are kept.
/// Safe on any thread.
///
///     CallLog::Record("Haptics", "Play", {{"type", 2}});
namespace CallLog {

void Record(std::string service, std::string call, Call::Arguments args = {});
/// The calls of one service, oldest first; only those named `call`, if it is given.
std::vector<Call> Find(std::string_view service, std::string_view call = {});
/// Every call, oldest first. The log is empty afterwards.
std::vector<Call> Take();

}  // namespace CallLog

}  // namespace platform
