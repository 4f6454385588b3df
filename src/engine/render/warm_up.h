#pragma once

#include <functional>
#include <vector>

#include "engine/render/gl/objects.h"

namespace engine {

/// A driver compiles a shader anew for each state that it meets it in, which can hold a frame up for a tenth of a
/// second. This draws a speck in each of the usual states, one at a time, while nobody can see the world.
class WarmUp {
public:
    /// The targets must outlive it.
    WarmUp(gl::Target& scene, gl::Target& flat);

    /// Takes the next step, if any is left. What the targets hold is lost.
    void Step();

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

}  // namespace engine
