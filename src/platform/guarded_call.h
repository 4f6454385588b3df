#pragma once

#include <exception>
#include <string_view>

#include "platform/log.h"

namespace platform {

/// Runs `function` so that whatever it throws is logged and goes no further. False if it threw.
template <class Function>
bool GuardedCall(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} threw: {}", what, error.what());
    } catch (...) {
        Log::Error("{} threw something that is no exception", what);
    }
    return false;
}

}  // namespace platform
