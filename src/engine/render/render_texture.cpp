/*
 * Keeps an image that can be drawn into, and puts off clearing it until its target is needed.
 * While a clear is pending, the colour alone stands for the content: binding, copying and reading
 * answer from it without touching the target. Methods that need the pixels first call
 * ClearWhatWasLost, which turns an image that is gone into a pending clear to transparent.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/device.h"

#include "engine/assets/reflection.h"
#include "engine/render/material.h"

namespace engine {

// No side is below 1, whatever is asked for.
RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

Asset<RenderTexture> RenderTexture::FromFile(const AssetFile& file) {
    const Data data = Data::Parse(file.bytes, file.path);
    data.AllowOnly({"size"});
    const Vec2 size = Read<Vec2>(data["size"]);
    // Tested before the cast, which drops fractions: 1.5 is accepted and becomes 1, while 0.5
    // fails.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::LARGEST_SIDE) {
        data["size"].Fail("is no size for a texture");
    }
    return std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
}

void RenderTexture::ClearWhatWasLost() const {
    // Taking a lent context back may make it anew.
    gl::Guard();
    // Until it is first drawn, a clear is always pending.
    if (!m_pendingClear && !m_target.Id()) m_pendingClear = Colour{0, 0, 0, 0};
}

const gl::Target& RenderTexture::Target() const {
    ClearWhatWasLost();
    m_target.Resize(Width(), Height());
    // The exchange empties the pending clear as it takes the colour, so a second call leaves alone
    // what was drawn since.
    if (m_pendingClear) m_target.Clear(*std::exchange(m_pendingClear, std::nullopt));
    return m_target;
}

void RenderTexture::Bind(int unit, Vec2) const {
    ClearWhatWasLost();
    // This is in the middle of drawing to another target, which a clear would disturb, and one pixel shows the same.
    if (m_pendingClear) {
        // Made at the first use after a clear and kept for further ones.
        if (!m_cleared) m_cleared.Upload(Bitmap::Filled(1, 1, *m_pendingClear), gl::Texture::Mipmaps::NO);
        m_cleared.Bind(unit);
        return;
    }
    m_target.GetTexture().Bind(unit);
}

void RenderTexture::Clear(Colour colour) {
    m_pendingClear = colour;
    // The pixel has the colour of an earlier clear, so Bind must make a new one.
    m_cleared = {};
}

void RenderTexture::CopyFrom(const Texture& source) {
    if (&source == this) return;
    // A source that is only a colour passes on its pending clear, and neither target is drawn to.
    if (const auto* other = dynamic_cast<const RenderTexture*>(&source); other && other->m_pendingClear) {
        Clear(*other->m_pendingClear);
        return;
    }
    Target().Bind();
    source.Bind(0, Size());
    gl::ResetState(gl::Blend::REPLACE);
    gl::Stretch();
}

void RenderTexture::Draw(const Material& material, const Texture* source) {
    const gl::Program& program = gl::Program::Get(material.shader, material.defines);
    // Fetched before any texture is bound, because this may resize or clear the target.
    const gl::Target& target = Target();
    program.Use();

    int nextUnit = 0;
    // Hands out texture units in the order of the calls, so the source has unit 0 and the
    // material's textures follow. A null texture is replaced by white.
    const auto setTexture = [&](std::string_view uniform, const Texture* texture) {
        if (texture == this) {
            // A shader cannot read what it is writing.
            m_before.Resize(Width(), Height());
            // Nothing is drawn until the end of the method, so the copy holds the content from
            // before this draw, even if several uniforms ask for it.
            target.CopyTo(m_before, target.Area());
            m_before.GetTexture().Bind(nextUnit);
        } else {
            (texture ? texture : Texture::White().get())->Bind(nextUnit, Size());
        }
        program.Set(uniform, nextUnit++);
    };
    setTexture("_MainTex", source);
    for (const auto& [uniform, parameter] : material.GetParameters()) {
        if (const auto* number = std::get_if<float>(&parameter)) {
            program.Set(uniform, *number);
        } else if (const auto* colour = std::get_if<Colour>(&parameter)) {
            program.Set(uniform, colour->ToVec4());
        } else if (const auto* vectors = std::get_if<std::vector<Vec4>>(&parameter)) {
            program.Set(uniform, *vectors);
            // Tells the shader how many entries are in use: three vectors in `spots` also set
            // `spotsCount` to 3.
            program.Set(uniform + "Count", static_cast<int>(vectors->size()));
        } else {
            setTexture(uniform, std::get<Asset<Texture>>(parameter).get());
        }
    }

    // Bound after the loop, as copying and binding textures may change the current target.
    target.Bind();
    gl::ResetState(material.transparent ? gl::Blend::OVER : gl::Blend::REPLACE);
    gl::Geometry::UnitSquare().Draw();
}

Bitmap RenderTexture::ReadPixels() const {
    ClearWhatWasLost();
    // A pending clear is answered with a filled bitmap and stays pending.
    return m_pendingClear ? Bitmap::Filled(Width(), Height(), *m_pendingClear) : Target().ReadPixels();
}

}  // namespace engine
