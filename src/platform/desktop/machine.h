#pragma once

#include <optional>
#include <string>

#include "platform/device.h"

/// What the Linux machine and the process's environment say.
namespace platform::Machine {

/// Each data folder counts as a device of its own.
Device DescribeDevice(const std::string& dataFolder);

/// The game's folders below the XDG data and cache folders. Both throw std::runtime_error when there is no home.
std::string DefaultDataFolder();
std::string DefaultCacheFolder();
/// Where the executable is, and the plug-ins beside it.
std::string ProgramFolder();
/// The "assets" folder beside the executable or above it; throws std::runtime_error when there is none.
std::string FindAssetsFolder();

/// Tunes the allocator, and from now on notes SIGTERM, SIGINT and SIGHUP instead of dying of them. They interrupt a
/// blocking read.
void PrepareProcess();
bool WasAskedToQuit();

/// Empty counts as not set.
std::optional<std::string> Variable(const char* name);

/// Shows `line` in a message box of the desktop, for a game started from a menu, whose standard error nobody reads.
/// Nothing happens without a display, or off-screen.
void ShowRefusal(const std::string& title, const std::string& line);

}  // namespace platform::Machine
