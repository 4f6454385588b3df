#pragma once

#include <functional>
#include <string>

#include "platform/window.h"

namespace app {

/// The launch options of the game and of the drive tool. A text that was not given is empty.
struct Options {
    std::string dataFolder;
    std::string backendUrl;
    std::string caFile;
    std::string configFile;
    platform::PixelSize size{540, 960};
};

/// The whole of a main function: reads the options, calls `run` and gives the exit status. Whatever goes wrong ends in
/// one line on standard error, and in status 2 if it was an option, else 1. With `showsRefusal`, the line is shown in a
/// message box of the desktop too.
int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const Options&)>& run, bool showsRefusal = false);

}  // namespace app
