#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Texture;

/// How a surface looks; docs/rendering.md gives the written form.
class Material : public NamedAsset, public Tracked {
public:
    using Parameter = std::variant<float, Colour, std::vector<Vec4>, Asset<Texture>>;
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    static void Describe(TypeBuilder<Material>& type);
    static Asset<Material> FromData(const Data& data);
    /// Plain white and lit: what a renderer without a material shows.
    static const Material& Default();

    Asset<Material> Clone() const;

    const Colour& GetColour() const { return colour; }
    void SetColour(const Colour& value) { colour = value; }

    /// Values for the uniforms of the material's own shader.
    void SetFloat(const std::string& uniform, float value) { m_parameters[uniform] = value; }
    void SetColour(const std::string& uniform, const Colour& value) { m_parameters[uniform] = value; }
    /// The shader also learns the list's length, as the integer `uniform` + "Count".
    void SetVectorArray(const std::string& uniform, std::vector<Vec4> values);
    void SetTexture(const std::string& uniform, Asset<Texture> value) { m_parameters[uniform] = std::move(value); }
    const Parameters& GetParameters() const { return m_parameters; }

    Colour colour;
    Asset<Texture> texture;
    /// Level bands of this colour, each `stripeWidth` model units high; there are none while its alpha is 0.
    Colour stripes{1, 1, 1, 0};
    float stripeWidth = 0.3f;
    bool unlit = false;
    /// Turns the light towards the camera, from 0 to 1, so that little of the surface is in shade. It flatters faces.
    float frontLight = 0;
    /// Blends with what is behind. A colour that is not opaque does so anyway.
    bool transparent = false;
    /// The resource path of the shader that RenderTexture::Draw runs.
    std::string shader;
    /// Macro names for that shader, with spaces between.
    std::string defines;

private:
    Parameters m_parameters;
};

}  // namespace engine
