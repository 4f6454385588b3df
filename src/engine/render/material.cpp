/*
 * Builds materials from written data, refusing an unknown shader or a stripe width that is not
 * positive, and copies them together with the values set for their shader.
 */
#include "engine/render/material.h"

#include "engine/assets/resources.h"
#include "engine/render/texture.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("name", &Material::name)
        .Field("colour", &Material::colour)
        .Field("texture", &Material::texture)
        .Field("stripes", &Material::stripes)
        .Field("stripeWidth", &Material::stripeWidth)
        .Field("unlit", &Material::unlit)
        .Field("frontLight", &Material::frontLight)
        .Field("transparent", &Material::transparent)
        .Field("shader", &Material::shader)
        .Field("defines", &Material::defines);
}

Asset<Material> Material::FromData(const Data& data) {
    auto material = std::make_shared<Material>();
    Reader<Material>::Read(data, *material, nullptr);
    // An empty path passes, as a material need not have its own shader. Checking here ties the
    // error to the member in the data, instead of leaving it to the first build of the program.
    if (!material->shader.empty() && !Resources::Exists(material->shader)) data["shader"].Fail("no such shader");
    if (material->stripeWidth <= 0) data["stripeWidth"].Fail("must be more than 0");
    return material;
}

const Material& Material::Default() {
    static const Material plain;
    return plain;
}

// Copies member by member, so a new field must be added here as well. The parameters are a
// separate map afterwards: setting one on the copy leaves the original as it was.
Asset<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->name = name;
    copy->colour = colour;
    copy->texture = texture;
    copy->stripes = stripes;
    copy->stripeWidth = stripeWidth;
    copy->unlit = unlit;
    copy->frontLight = frontLight;
    copy->transparent = transparent;
    copy->shader = shader;
    copy->defines = defines;
    copy->m_parameters = m_parameters;
    return copy;
}

void Material::SetVectorArray(const std::string& uniform, std::vector<Vec4> values) {
    m_parameters[uniform] = std::move(values);
}

}  // namespace engine
