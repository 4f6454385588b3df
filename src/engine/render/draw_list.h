#pragma once

#include <optional>
#include <vector>

#include "engine/render/model/mesh.h"
#include "engine/render/painting.h"

namespace engine {

class Material;
class Texture;

/// What one camera is about to draw: renderers add to it, and it sorts and draws what they added.
class DrawList {
public:
    /// Shadows lie under every other transparent thing.
    static constexpr int SHADOW_ORDER = -1000;

    struct Item {
        const gl::Geometry* geometry = nullptr;
        Mat4 toWorld{1};
        const Material* material = nullptr;
        /// Multiplies the material's.
        Colour tint;
        const Texture* texture = nullptr;
        /// About how many pixels the texture is across.
        float texturePixels = 0;
        bool blended = false;
        /// For a solid thing that is fading, which should not show its own insides.
        bool alwaysWritesDepth = false;
        int order = 0;
        float distance = 0;
    };

    explicit DrawList(const View& view) : m_view(view) {}

    const View& GetView() const { return m_view; }
    float DistanceTo(const Vec3& point) const;
    /// The pixels around a box, which may reach outside the viewport; nothing when the box is out of sight.
    std::optional<Rect> Project(const Bounds& bounds, const Mat4& toWorld) const;

    /// `area` is what Project gave.
    void Add(const Item& item, const Rect& area);
    /// Adds triangles that were made for this frame. They are blended, and seen from both sides.
    void AddLoose(const Mesh& mesh, Item item);
    void Add(Painting& painting, const Painting::Placement& placement);

    /// Whole pixels around all that was added, within the viewport; without area when that is nothing.
    Rect Covered() const;
    /// Draws into the bound target, which must have depth.
    void Draw();

private:
    struct Entry {
        Item item;
        Painting* painting = nullptr;
        /// Of loose triangles.
        int first = 0;
        int count = 0;
    };

    void Cover(const Rect& area);
    void DrawEntry(const Entry& entry, const gl::Geometry& loose) const;

    View m_view;
    std::vector<Entry> m_entries;
    Mesh m_loose;
    Bounds m_covered;
};

}  // namespace engine
