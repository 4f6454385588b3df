#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/gl/objects.h"

namespace engine {

class Material;

/// A driver compiles a shader anew for each state that it meets it in, which can hold a frame up for a tenth of a
/// second. This draws a speck in each of the usual states, one at a time: first the interface's and, as
/// RenderTexture::Draw runs it, each material under "Materials" that has a shader of its own; then, while nobody can
/// see the world, the world's.
class WarmUp {
public:
    /// The targets must outlive it.
    WarmUp(gl::Target& scene, gl::Target& flat);

    /// Takes the next step, if any is left. What the targets hold is lost. A step that throws is not taken again.
    void Step();
    /// What the main thread must do before the steps may be taken on another: the materials are found and the
    /// screen's size is noted. Throws as the materials do, and only once.
    void Prepare();
    /// Takes every step left, or with `interfaceOnly` those of the interface, on whichever thread holds the context,
    /// once Prepare has been called; or those until `stop` is set. What a step throws is logged.
    void TakeEveryStep(const std::atomic<bool>& stop, bool interfaceOnly = false);

    bool IsDone() const { return m_next == m_steps.size() && AreMaterialsWarm(); }
    /// Whether the states that come before anything is shown have been met: the interface's and the materials'.
    bool IsReadyToShow() const { return IsInterfaceWarm() && AreMaterialsWarm(); }
    /// Whether the interface's states have been met, though perhaps not the materials'.
    bool IsInterfaceWarm() const { return m_next >= m_interfaceSteps; }

private:
    bool AreMaterialsWarm() const { return m_materials && m_materials->empty(); }
    void FindMaterials();
    void NoteScreen();
    /// Prepare must have been called.
    void TakeNextStep();

    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
    std::size_t m_interfaceSteps = 0;
    /// Found only once the resources are there.
    std::optional<std::vector<Asset<Material>>> m_materials;
    /// Of the Display, which only the main thread may read.
    glm::ivec2 m_screen{1, 1};
};

}  // namespace engine
