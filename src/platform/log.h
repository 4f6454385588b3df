#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The engine log: one line per message on standard error. Safe on any thread.
namespace platform::Log {

enum class Level { DETAIL, INFO, WARNING, ERROR };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Sends messages to `sink` instead of standard error; an empty sink restores that.
void SetSink(Sink sink);

/// For what happens in the ordinary course of play. It reaches a sink, a file or a pipe, but not the player's terminal.
template <class... Args>
void Detail(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::DETAIL, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::Log
