/*
 * Keeps the material that renderers share or own, and lists a renderer in the roster only between
 * its enabling and disabling.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/scene/roster.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>()
        .Field("material", &Renderer::m_material)
        .Field("colour", &Renderer::m_colour)
        .Field("order", &Renderer::m_order);
}

void Renderer::SetMaterial(Asset<Material> material) {
    m_material = std::move(material);
    m_ownsMaterial = false;
}

// With no material set, the copy is of the default one. SetMaterial clears the flag, so the next
// call here clones again.
const Asset<Material>& Renderer::OwnMaterial() {
    if (!m_ownsMaterial) m_material = ShownMaterial().Clone();
    m_ownsMaterial = true;
    return m_material;
}

const Material& Renderer::ShownMaterial() const {
    return m_material ? *m_material : Material::Default();
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(this);
}

}  // namespace engine
