#include "engine/render/warm_up.h"

#include "engine/assets/resources.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect SPECK{0, 0, 1, 1};
/// Whether each side is a power of two is part of the state.
constexpr glm::ivec2 PICTURE_SIZES[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};

Asset<Texture> Picture(glm::ivec2 size) {
    const Bitmap bitmap = Bitmap::Filled(size.x, size.y, WHITE);
    auto picture = std::make_shared<Texture>(bitmap);
    // Without mipmaps, like the raster of an SVG.
    picture->SetPixels(bitmap);
    return picture;
}

void DrawSurface(const gl::Target& scene, DrawList::Item item, bool striped) {
    Mesh mesh;
    mesh.AddSprite(Vec3(0), RIGHT, UP, WHITE);
    gl::Geometry geometry;
    mesh.UploadTo(geometry);
    Material material;
    if (striped) material.stripes = WHITE;
    item.geometry = &geometry;
    item.material = &material;

    scene.Bind();
    gl::SetViewport(SPECK);
    DrawList list({.viewport = SPECK});
    list.Add(item, SPECK);
    list.Draw();
}

void DrawPicture(const gl::Target& flat, const Texture& picture) {
    Painter painter;
    painter.Picture(SPECK, picture, WHITE, SPECK, SPECK.Size());
    gl::Geometry geometry;
    flat.Bind();
    gl::SetViewport(SPECK);
    gl::ResetState(gl::Blend::OVER);
    painter.List().Draw(geometry, Mat4(1));
}

std::vector<Asset<Material>> MaterialsWithShaders() {
    std::vector<Asset<Material>> found;
    for (const std::string& path : Resources::List("Materials")) {
        if (Asset<Material> material = Resources::Load<Material>(path); material && !material->shader.empty()) {
            found.push_back(std::move(material));
        }
    }
    return found;
}

/// Whatever the shader samples, it finds a copy of the texture that it draws over, which is how a brush that erases
/// reads the drawing.
void DrawOverTexture(const Material& material) {
    RenderTexture texture(2, 2);
    texture.Draw(material, &texture);
}

void CopyBetweenTextures() {
    RenderTexture from(2, 2);
    from.Target();
    RenderTexture(2, 2).CopyFrom(from);
}

}  // namespace

WarmUp::WarmUp(gl::Target& scene, gl::Target& flat) {
    // The first frame is not kept waiting.
    m_steps.emplace_back([] {});
    m_steps.emplace_back([&] { flat.Resize(Display::Width(), Display::Height()); });
    m_steps.emplace_back([&] { scene.Resize(Display::Width(), Display::Height(), gl::Target::Kind::SCENE); });
    m_steps.emplace_back([&] { scene.CopyTo(flat, SPECK); });
    for (const bool striped : {false, true}) {
        for (const bool blended : {false, true}) {
            m_steps.emplace_back([=, &scene] { DrawSurface(scene, {.blended = blended}, striped); });
        }
    }
    for (const glm::ivec2& size : PICTURE_SIZES) {
        m_steps.emplace_back(
            [=, &scene] { DrawSurface(scene, {.texture = Picture(size).get(), .blended = true}, false); });
        m_steps.emplace_back([=, &flat] { DrawPicture(flat, *Picture(size)); });
    }
    m_steps.emplace_back([&] { DrawPicture(flat, Texture(Bitmap::Filled(3, 3, WHITE))); });
    m_steps.emplace_back(CopyBetweenTextures);
}

void WarmUp::Step() {
    if (m_next < m_steps.size()) {
        m_steps[m_next++]();
    } else if (!m_materials) {
        // A faulty material throws here, and only once.
        m_materials.emplace();
        *m_materials = MaterialsWithShaders();
    } else if (!m_materials->empty()) {
        DrawOverTexture(*m_materials->back());
        m_materials->pop_back();
    }
}

}  // namespace engine
