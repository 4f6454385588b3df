#pragma once

#include "engine/render/texture.h"

namespace engine {

class Material;

/// A texture that cameras and materials draw into. It starts transparent. As an asset it is {"size": [256, 256]}, and a
/// field that takes a Texture may name that file too.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    static Asset<RenderTexture> FromFile(const AssetFile& file);

    void Clear(Colour colour);
    /// Stretches `source` over this texture, replacing it.
    void CopyFrom(const Texture& source);
    /// Runs the material's shader over this texture, with `source` as its "_MainTex". A transparent material is laid
    /// over what is there, any other replaces it. The material may read this very texture.
    void Draw(const Material& material, const Texture* source = nullptr);
    Bitmap ReadPixels() const;

    void Bind(int unit, Vec2 shownSize = {}) const override;
    /// For drawing code.
    const gl::Target& Target() const;

private:
    /// What was drawn into it went with a context made anew, and it is clear again.
    void ClearWhatWasLost() const;

    mutable gl::Target m_target;
    /// A clear that waits for the first use, so that a texture nobody looks at needs no device.
    mutable std::optional<Colour> m_pendingClear = Colour{0, 0, 0, 0};
    mutable gl::Texture m_cleared;
    /// What a material reads while it draws over this texture.
    gl::Target m_before;
};

}  // namespace engine
