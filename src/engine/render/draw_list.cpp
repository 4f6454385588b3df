/*
 * Gathers what one camera sees, then sorts and draws it. Callers Project a box to learn whether
 * and where it shows, and hand that area to Add; AddLoose does both itself and pools its triangles
 * in one mesh. Each addition widens the area that Covered reports in whole pixels. Draw sorts the
 * entries, uploads the pooled triangles once, then draws each entry or lets its painting draw
 * itself. It leaves the entries in place, so a list serves one view.
 */
#include "engine/render/draw_list.h"

#include "engine/render/gl/device.h"

#include <array>
#include <glm/mat3x3.hpp>
#include <tuple>

#include "engine/render/gl/objects.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Towards the light, for a camera that looks along Z.
constexpr Vec3 LIGHT{-0.45f, 0.72f, -0.53f};
/// Pictures in the world change size all the time, so they are rasterised at few sizes, and none that takes long.
constexpr float LARGEST_PICTURE = 1024;

// Bit 0 of the index stands for a texture and bit 1 for stripes, so stripes alone give 2,
// "STRIPED". The pointer is kept after the first use, so the program must stay where it is.
const gl::Program& SurfaceProgram(bool textured, bool striped) {
    constexpr std::array DEFINES = {"", "TEXTURED", "STRIPED", "TEXTURED STRIPED"};
    static std::array<const gl::Program*, DEFINES.size()> programs{};
    const std::size_t variant = (textured ? 1 : 0) + (striped ? 2 : 0);
    if (!programs[variant]) programs[variant] = &gl::Program::Get("Shaders/Surface", DEFINES[variant]);
    return *programs[variant];
}

/// The light turns with the camera but does not tilt with it, so faces are lit from any side and floors never change.
Vec3 LightFor(const View& view) {
    // The two other axes are UP and the level direction at right angles to both, so a pitch that
    // leaves the right vector alone leaves the light alone too.
    const Vec3 right = view.rotation * RIGHT;
    return Normalised(right * LIGHT.x + UP * LIGHT.y + Normalised(glm::cross(right, UP)) * LIGHT.z);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace

float View::PixelsPerUnit(const Vec3& point) const {
    constexpr float NEAREST = 0.01f;
    // The clip height of one unit along the camera's up; the 0 drops translation. Clip space is
    // two high, hence half the viewport: a stretch of 2, a height of 1000 and a w of 10 give 100
    // pixels. The lower bound on w keeps the result finite at or behind the camera.
    const float stretch = (worldToClip * Vec4(rotation * UP, 0)).y;
    return stretch * viewport.height / 2 / std::max((worldToClip * Vec4(point, 1)).w, NEAREST);
}

float DrawList::DistanceTo(const Vec3& point) const {
    // Depth along the view direction, not the straight-line distance; it is negative behind the
    // camera.
    return glm::dot(point - m_view.position, m_view.rotation * FORWARD);
}

std::optional<Rect> DrawList::Project(const Bounds& bounds, const Mat4& toWorld) const {
    if (bounds.IsEmpty()) return std::nullopt;
    const Mat4 toClip = m_view.worldToClip * toWorld;
    // One bit for each side of the frustum that every corner so far lies beyond.
    unsigned beyond = ~0u;
    bool reachesBehind = false;
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toClip * Vec4(bounds.Corner(corner), 1);
        unsigned sides = 0;
        for (int axis = 0; axis < 3; ++axis) {
            sides = sides << 2 | (clip[axis] < -clip.w ? 1 : 0) | (clip[axis] > clip.w ? 2 : 0);
        }
        // Only a side that all eight corners lie beyond keeps its bit. A large box whose corners
        // lie beyond different sides is therefore kept.
        beyond &= sides;
        if (clip.w > 0) {
            seen.Include(Vec3(clip) / clip.w);
        } else {
            // Dividing by a w of zero or less would give a meaningless place, so such a box counts
            // as filling the viewport.
            reachesBehind = true;
        }
    }
    if (beyond != 0) return std::nullopt;
    if (reachesBehind) return m_view.viewport;

    const Vec2 half = m_view.viewport.Size() / 2.0f;
    // From -1..1 to pixels: in a viewport 800 wide that starts at 0, an x of -0.5 becomes 400 -
    // 200 = 200.
    const Vec2 low = m_view.viewport.Centre() + Vec2(seen.min) * half;
    const Vec2 size = Vec2(seen.Size()) * half;
    return Rect{low.x, low.y, size.x, size.y};
}

void DrawList::Add(const Item& item, const Rect& area) {
    m_entries.push_back({item});
    Cover(area);
}

void DrawList::AddLoose(const Mesh& mesh, Item item) {
    const Bounds bounds = mesh.Measure();
    const std::optional<Rect> area = Project(bounds, item.toWorld);
    if (!area) return;
    item.blended = true;
    item.distance = DistanceTo(Vec3(item.toWorld * Vec4(bounds.Centre(), 1)));
    if (item.texturePixels == 0) item.texturePixels = std::max(area->width, area->height);
    // The range is noted before Append makes the pool grow: with 6 indices pooled, a mesh of 12
    // gets first 6 and count 12.
    m_entries.push_back(
        {item, nullptr, static_cast<int>(m_loose.indices.size()), static_cast<int>(mesh.indices.size())});
    m_loose.Append(mesh);
    Cover(*area);
}

void DrawList::Add(Painting& painting, const Painting::Placement& placement) {
    m_entries.push_back(
        {{.blended = true, .order = placement.order, .distance = DistanceTo(placement.position)}, &painting});
    Cover(m_view.viewport);
}

void DrawList::Cover(const Rect& area) {
    m_covered.Include(Vec3(area.Min(), 0));
    m_covered.Include(Vec3(area.Max(), 0));
}

Rect DrawList::Covered() const {
    if (m_covered.IsEmpty()) return {};
    const Vec2 low = glm::max(glm::floor(Vec2(m_covered.min)), m_view.viewport.Min());
    // Never below zero: an area from 120 to 130 beside a viewport that ends at 100 would otherwise
    // be -20 wide.
    const Vec2 size = glm::max(glm::min(glm::ceil(Vec2(m_covered.max)), m_view.viewport.Max()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

void DrawList::Draw() {
    // Solid things go from near to far, so that what they hide is never shaded.
    const auto rank = [](const Item& item) {
        // Blended things follow all solid ones, by order and then from far to near: distances 5
        // and 9 rank as -5 and -9, so the farther one is drawn first and the nearer one over it.
        return item.blended ? std::tuple(1, item.order, -item.distance) : std::tuple(0, 0, item.distance);
    };
    // Stable, so that entries of equal rank keep the order in which they were added.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&](const Entry& a, const Entry& b) { return rank(a.item) < rank(b.item); });

    static gl::Geometry loose;
    if (!m_loose.indices.empty()) m_loose.UploadTo(loose);
    gl::ResetState(gl::Blend::REPLACE);
    for (const Entry& entry : m_entries) {
        if (entry.painting) gl::ResetState(gl::Blend::OVER);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        if (entry.painting) {
            entry.painting->Paint(m_view);
            // DrawEntry does not set the scissor test, so one left on by the painting would cut
            // off the entries after it.
            glDisable(GL_SCISSOR_TEST);
        } else {
            DrawEntry(entry, loose);
        }
    }
}

void DrawList::DrawEntry(const Entry& entry, const gl::Geometry& loose) const {
    const Item& item = entry.item;
    const Material& material = *item.material;
    const glm::mat3 linear(item.toWorld);
    const float volume = glm::determinant(linear);
    // A matrix that flattens has no inverse for the normals. Loose triangles need none, so they go
    // on.
    if (volume == 0 && item.geometry) return;

    gl::SetBlend(item.blended ? gl::Blend::OVER : gl::Blend::REPLACE);
    glDepthMask(!item.blended || item.alwaysWritesDepth);
    SetEnabled(GL_CULL_FACE, item.geometry != nullptr);
    // A negative determinant means a mirrored object, whose triangles wind the other way; without
    // this its front faces would be culled.
    glFrontFace(volume > 0 ? GL_CW : GL_CCW);

    const bool striped = material.stripes.a > 0;
    const gl::Program& program = SurfaceProgram(item.texture != nullptr, striped);
    program.Use();
    program.Set("u_toClip", m_view.worldToClip * item.toWorld);
    const bool lit = !material.unlit && item.geometry;
    program.Set("u_forNormals", lit ? Mat4(glm::transpose(glm::inverse(linear))) : Mat4(0));
    program.Set("u_toWorld", item.toWorld);
    program.Set("u_eye", m_view.position);
    program.Set("u_light", Normalised(Lerp(LightFor(m_view), m_view.rotation * -FORWARD, material.frontLight)));
    program.Set("u_colour", (material.colour * item.tint).ToVec4());
    if (striped) {
        // The stripes' alpha says how far they go from the material's colour to their own. The
        // fourth component sent below is the reciprocal of the width, not an alpha.
        const Colour stripes = Lerp(material.colour, material.stripes, material.stripes.a) * item.tint;
        program.Set("u_stripes", Vec4(stripes.r, stripes.g, stripes.b, 1 / material.stripeWidth));
    }
    if (item.texture) {
        // Rounded up to a power of two: 300 pixels give 512, and a texture of 200 by 100 is then
        // bound for 511.5 by 255.75.
        const float side = std::exp2(std::ceil(std::log2(std::clamp(item.texturePixels, 1.0f, LARGEST_PICTURE))));
        const Vec2 size = item.texture->Size();
        item.texture->Bind(0, size / std::max(size.x, size.y) * (side - 0.5f));
    }

    if (item.geometry) {
        item.geometry->Draw();
    } else {
        loose.Draw(entry.first, entry.count);
    }
}

}  // namespace engine
