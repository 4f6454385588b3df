#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/gl/objects.h"

namespace engine {

class Material;

/// A driver compiles a shader anew for each state that it meets it in, which can hold a frame up for a tenth of a
/// second. This draws a speck in each of the usual states, one at a time: first the interface's, then, while nobody can
/// see the world, the world's; last, each material under "Materials" that has a shader of its own, as
/// RenderTexture::Draw runs it.
class WarmUp {
public:
    /// The targets must outlive it.
    WarmUp(gl::Target& scene, gl::Target& flat);

    /// Takes the next step, if any is left. What the targets hold is lost.
    void Step();
    bool IsDone() const { return m_next == m_steps.size() && m_materials && m_materials->empty(); }
    /// Whether every state that the interface is painted in has been met.
    bool IsInterfaceWarm() const { return m_next >= m_interfaceSteps; }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
    std::size_t m_interfaceSteps = 0;
    /// Found only once the resources are there.
    std::optional<std::vector<Asset<Material>>> m_materials;
};

}  // namespace engine
