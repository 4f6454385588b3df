#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace engine {

class SvgRasters;

/// A picture that can be drawn. It reaches the graphics device only when first drawn; there (0, 0) is its bottom left
/// and its alpha is premultiplied. An SVG is rasterised at the size it is shown at, so it is always sharp.
class Texture : public NamedAsset {
public:
    /// While one exists, a large SVG is rasterised on a worker, and shown at another size until that is done.
    class Hurry {
    public:
        Hurry() { s_hurried = true; }
        Hurry(const Hurry&) = delete;
        Hurry& operator=(const Hurry&) = delete;
        ~Hurry() { s_hurried = false; }
    };

    explicit Texture(Bitmap bitmap);
    virtual ~Texture() = default;

    /// Of a PNG or an SVG, only the size is read until it is drawn.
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
    static inline bool s_hurried = false;

    int m_width = 0;
    int m_height = 0;
    bool m_streamed = false;
    std::shared_ptr<SvgRasters> m_svg;
    /// A picture from a file keeps its bytes, and any other its pixels, for a context made anew. Those decoded from
    /// the bytes are held only until they are uploaded.
    std::string m_png;
    mutable Bitmap m_pixels;
    /// Whether `m_pixels` has changed since it was uploaded.
    mutable bool m_isChanged = false;
    mutable gl::Texture m_uploaded;
};

}  // namespace engine
