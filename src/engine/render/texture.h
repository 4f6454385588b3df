#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine {

/// A picture that can be drawn. It reaches the graphics device only when first drawn; there (0, 0) is its bottom left
/// and its alpha is premultiplied. An SVG is rasterised at the size it is shown at, so it is always sharp.
class Texture : public NamedAsset {
public:
    explicit Texture(Bitmap bitmap);
    virtual ~Texture() = default;

    static Asset<Texture> FromFile(const AssetFile& file);
    /// From a PNG, JPEG or SVG file's bytes; null when they are none of these, or damaged.
    static Asset<Texture> Decode(std::string_view bytes);
    static const Asset<Texture>& White();
    static const Asset<Texture>& Black();

    /// Of an SVG: the size that its file states.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }

    /// Replaces the picture, whose size may change. Cheap enough for every frame of a video.
    void SetPixels(Bitmap bitmap);

    /// For drawing code: binds the texture to a unit. `shownSize` is about how many pixels the whole picture will
    /// cover; zero means its own size.
    virtual void Bind(int unit, Vec2 shownSize = {}) const;

protected:
    Texture(int width, int height) : m_width(width), m_height(height) {}

private:
    const gl::Texture& RasterFor(Vec2 shownSize) const;

    int m_width = 0;
    int m_height = 0;
    bool m_streamed = false;
    std::string m_svg;
    /// Held until it is uploaded.
    mutable Bitmap m_waiting;
    mutable gl::Texture m_uploaded;
    /// Of an SVG, by the length of the longer side.
    mutable std::map<int, gl::Texture> m_rasters;
};

}  // namespace engine
