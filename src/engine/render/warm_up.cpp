#include "engine/render/warm_up.h"

#include "engine/render/gl/device.h"

#include "engine/assets/resources.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/fonts/glyph_atlas.h"
#include "engine/render/material.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr Rect SPECK{0, 0, 1, 1};
/// Whether each side is a power of two is part of the state.
constexpr glm::ivec2 PICTURE_SIZES[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};
/// With mipmaps like a picture from a file, or without like the raster of an SVG, a glyph page or a video.
Asset<Texture> Picture(glm::ivec2 size, bool mipmapped) {
    const Bitmap bitmap = Bitmap::Filled(size.x, size.y, WHITE);
    auto picture = std::make_shared<Texture>(bitmap);
    if (!mipmapped) picture->SetPixels(bitmap);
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

/// A picture, or with none a plain shape, painted as the interface is: flat, or into the world as DrawList does.
void Paint(const gl::Target& target, const Texture* picture, bool inWorld, bool opaque = false) {
    // Enough pixels for an opaque shape to be painted without blending, though only one of them is drawn.
    constexpr float LARGE = 1000;
    Painter painter;
    if (picture) {
        painter.Picture(SPECK, *picture, WHITE, SPECK, SPECK.Size());
    } else {
        painter.SetPen({.pixelsPerUnit = LARGE});
        const Colour colour = opaque ? WHITE : WHITE.WithAlpha(0.5f);
        const Painter::Point square[] = {{{0, 0}, colour}, {{1, 0}, colour}, {{1, 1}, colour}, {{0, 1}, colour}};
        painter.Polygon(square);
    }
    gl::Geometry geometry;
    target.Bind();
    gl::SetViewport(SPECK);
    gl::ResetState(gl::Blend::OVER);
    if (inWorld) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    painter.List().Draw(geometry, Mat4(1));
    glDisable(GL_DEPTH_TEST);
}

/// Text is painted from a page of glyphs, a kind of texture of its own. The fonts' own pages are the main thread's.
void PaintGlyph(const gl::Target& target, bool inWorld) {
    GlyphAtlas pages;
    if (const GlyphAtlas::Place place = pages.Add({1, 1, {255}}); place.page) Paint(target, place.page, inWorld);
}

/// A camera's world, drawn aside in a texture of the screen's size, laid over what is below it.
void LayOver(const gl::Target& layer) {
    RenderTexture below(2, 2);
    layer.GetTexture().Bind(0);
    below.Target().Bind();
    gl::SetViewport(SPECK);
    gl::ResetState(gl::Blend::OVER);
    gl::Stretch();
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

/// Draws the picture in the world and paints it there, or with mipmaps paints it flat: a picture with mipmaps comes
/// from a file, and only the interface shows those; the world's are rasters.
void AddPictureSteps(std::vector<std::function<void()>>& steps, const gl::Target& scene, const gl::Target& flat,
                     glm::ivec2 size, bool mipmapped) {
    if (mipmapped) {
        steps.emplace_back([=, &flat] { Paint(flat, Picture(size, true).get(), false); });
        return;
    }
    const auto picture = std::make_shared<Asset<Texture>>();
    steps.emplace_back([=, &scene] {
        *picture = Picture(size, false);
        DrawSurface(scene, {.texture = picture->get(), .blended = true}, false);
    });
    steps.emplace_back([=, &scene] {
        Paint(scene, picture->get(), true);
        picture->reset();
    });
}

}  // namespace

WarmUp::WarmUp(gl::Target& scene, gl::Target& flat) {
    // The first frame is not kept waiting.
    m_steps.emplace_back([] {});
    m_steps.emplace_back([&] { flat.Resize(m_screen.x, m_screen.y); });
    // What the interface is painted with comes first, since until then nothing is shown.
    for (const bool opaque : {false, true}) {
        m_steps.emplace_back([=, &flat] { Paint(flat, nullptr, false, opaque); });
    }
    for (const glm::ivec2& size : PICTURE_SIZES) {
        m_steps.emplace_back([=, &flat] { Paint(flat, Picture(size, false).get(), false); });
    }
    m_steps.emplace_back([&] { PaintGlyph(flat, false); });

    // The copy of a frame into the window.
    m_steps.emplace_back([&] {
        const auto side = static_cast<GLint>(SPECK.width);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, flat.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
    // Then the materials', whose loops make them the slowest of all to compile, while the frames draw nothing else.
    m_interfaceSteps = m_steps.size();
    // The interface's first showing decodes and uploads its pictures, and takes a frame of its own.
    m_steps.emplace_back([] {});

    // A driver compiles the vertices' part of a shader once, but together with the first state of the rest. Each
    // shader of the world is met flat first, with its picture sampled in the cheapest way, to keep the two apart.
    for (const bool textured : {false, true}) {
        for (const bool striped : {false, true}) {
            m_steps.emplace_back([=, &flat] {
                const Asset<Texture> picture = textured ? Picture({2, 2}, false) : nullptr;
                if (picture) {
                    picture->Bind(0);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                }
                DrawSurface(flat, {.texture = picture.get()}, striped);
            });
        }
    }
    m_steps.emplace_back([&] { scene.Resize(m_screen.x, m_screen.y, gl::Target::Kind::SCENE); });
    m_steps.emplace_back([&] { scene.CopyTo(flat, SPECK); });
    for (const bool striped : {false, true}) {
        for (const bool blended : {false, true}) {
            m_steps.emplace_back([=, &scene] { DrawSurface(scene, {.blended = blended}, striped); });
        }
    }
    for (const bool opaque : {false, true}) {
        m_steps.emplace_back([=, &scene] { Paint(scene, nullptr, true, opaque); });
    }
    for (const glm::ivec2& size : PICTURE_SIZES) AddPictureSteps(m_steps, scene, flat, size, false);
    for (const glm::ivec2& size : PICTURE_SIZES) AddPictureSteps(m_steps, scene, flat, size, true);
    m_steps.emplace_back([&] { PaintGlyph(scene, true); });
    m_steps.emplace_back([&] { LayOver(flat); });
    m_steps.emplace_back(CopyBetweenTextures);
}

void WarmUp::Step() {
    NoteScreen();
    TakeNextStep();
}

void WarmUp::Prepare() {
    NoteScreen();
    FindMaterials();
}

void WarmUp::NoteScreen() {
    m_screen = {std::max(Display::Width(), 1), std::max(Display::Height(), 1)};
}

void WarmUp::TakeEveryStep(const std::atomic<bool>& stop, bool interfaceOnly) {
    while (!IsDone() && !stop && !(interfaceOnly && IsInterfaceWarm())) {
        try {
            TakeNextStep();
        } catch (const std::exception& error) {
            platform::Log::Error("warming up the graphics: {}", error.what());
        }
    }
    // A texture left bound is part of the state that the next frame draws in, which its steps met with none.
    for (const int unit : {0, 1}) gl::Texture().Bind(unit);
}

void WarmUp::FindMaterials() {
    if (m_materials) return;
    // A faulty material throws here, and only once.
    m_materials.emplace();
    *m_materials = MaterialsWithShaders();
}

void WarmUp::TakeNextStep() {
    if (m_next < m_interfaceSteps) {
        m_steps[m_next++]();
    } else if (!m_materials) {
        FindMaterials();
    } else if (!m_materials->empty()) {
        const Asset<Material> material = std::move(m_materials->back());
        m_materials->pop_back();
        DrawOverTexture(*material);
    } else if (m_next < m_steps.size()) {
        m_steps[m_next++]();
    }
}

}  // namespace engine
