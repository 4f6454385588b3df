/*
 * Gates each named event on the provider's sampling lists before handing it to a protected hook.
 * The public Log, Start and Stop calls ask CanSendEvent and then call their Internal counterparts,
 * which do nothing in the base, so a subclass overrides just the kinds its receiver takes.
 * ParameterText stands apart from the gate and turns one parameter value into text.
 */
#include "analytics/events/provider.h"

#include <fmt/core.h>

#include <algorithm>

namespace VNAnalytics::Analytics {

void Provider::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (CanSendEvent(eventName)) LogEventInternal(eventName, parameters);
}

void Provider::LogAdEvent(std::string_view eventName) {
    if (CanSendEvent(eventName)) LogAdEventInternal(eventName);
}

void Provider::LogErrorEvent(std::string_view eventName, std::string_view errorDescription) {
    if (CanSendEvent(eventName)) LogErrorEventInternal(eventName, errorDescription);
}

void Provider::StartTimedEvent(std::string_view eventName, const EventParameters& parameters) {
    if (CanSendEvent(eventName)) StartTimedEventInternal(eventName, parameters);
}

void Provider::StopTimedEvent(std::string_view eventName) {
    if (CanSendEvent(eventName)) StopTimedEventInternal(eventName);
}

// An unset white list admits every name, while one that is set but empty admits none. The black
// list has the last word: with white {a, b} and black {b}, only a passes.
bool Provider::CanSendEvent(std::string_view eventName) const {
    return (!m_whiteList || IsEventOnWhiteList(eventName)) && !IsEventOnBlackList(eventName);
}

void Provider::ClearLists() {
    m_whiteList.reset();
    m_blackList.reset();
}

// False when no list is set, which is why CanSendEvent tests for the list itself first.
bool Provider::IsEventOnWhiteList(std::string_view eventName) const {
    return m_whiteList && Lists(*m_whiteList, eventName);
}

bool Provider::IsEventOnBlackList(std::string_view eventName) const {
    return m_blackList && Lists(*m_blackList, eventName);
}

bool Provider::Lists(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::optional<std::string> ParameterText(const VNCore::Value& value) {
    return std::visit(
        []<class T>(const T& content) -> std::optional<std::string> {
            // Numbers and bools are formatted too, so 7 gives "7" and true gives "true".
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return fmt::format("{}", content);
            } else if constexpr (std::is_same_v<T, std::monostate>) {
                // An empty value gives an empty text, not nullopt, so a caller can tell it from a
                // list or table.
                return "";
            } else {
                return std::nullopt;
            }
        },
        value.Content());
}

}  // namespace VNAnalytics::Analytics
