#pragma once

#include <string_view>

namespace engine {

namespace detail {
void LogCurrentException(std::string_view where);
}

/// Runs a callback so that whatever it throws is logged and ends that callback alone.
template <class Function>
void Contain(std::string_view where, Function&& function) {
    try {
        function();
    } catch (...) {
        detail::LogCurrentException(where);
    }
}

}  // namespace engine
