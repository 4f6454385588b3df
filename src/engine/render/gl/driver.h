#pragma once

// For the guard's own files alone: loading the driver's functions, and calling them past the guard.
#ifndef PARADE_GL_GUARD
#error "the graphics driver is reached only through engine/render/gl/device.h"
#endif

#include "engine/render/gl/device.h"

namespace engine::gl {

struct Driver {
    template <class Function>
    static void Load(EntryPoint<Function>& entry, void* address) {
        entry.m_function = reinterpret_cast<decltype(entry.m_function)>(address);
    }

    template <class Function, class... Arguments>
    static auto Call(const EntryPoint<Function>& entry, Arguments... arguments) {
        return entry.Unguarded(arguments...);
    }
};

/// The driver's own functions, for the stand-in, which draws while the game's context is lent, and for the borrower,
/// which must not wait for itself.
namespace unguarded {
#define PARADE_GL_UNGUARDED(name, NAME)                        \
    template <class... Arguments>                              \
    inline auto gl##name(Arguments... arguments) {             \
        return Driver::Call(::engine::gl##name, arguments...); \
    }
PARADE_GL_FUNCTIONS(PARADE_GL_UNGUARDED)
#undef PARADE_GL_UNGUARDED
}  // namespace unguarded

}  // namespace engine::gl
