#pragma once

#include <vector>

#include "engine/base/bounds.h"
#include "engine/render/renderer.h"

namespace engine {

class Curve;
class Model;
class Texture;

/// Shows a model. The renderer's material, colour and texture go on the shapes that have none of their own.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void SetModel(Asset<Model> model) { m_model = std::move(model); }
    /// Shown in place of the material's texture.
    const Asset<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Asset<Texture> texture) { m_texture = std::move(texture); }

    void Submit(DrawList& list) override;
    virtual Bounds WorldBounds();

protected:
    void SubmitModel(DrawList& list, const Model& model, const Transform& place) const;

private:
    Asset<Model> m_model;
    Asset<Texture> m_texture;
    float m_opacity = 1;
};

/// Shows an unlit picture in the object's XY plane. It reads the right way round when one looks along the object's Z.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void SetSprite(Asset<Texture> sprite) { m_sprite = std::move(sprite); }
    /// In the object's units.
    void SetSize(Vec2 size) { m_size = size; }

    void Submit(DrawList& list) override;

private:
    Asset<Texture> m_sprite;
    Vec2 m_size{1};
    bool m_faceCamera = false;
};

/// Shows an unlit ribbon through a list of points, always turned to the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    const std::vector<Vec3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
    bool Loops() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Width() const { return m_width; }
    /// Multiplies the width, from 0 at the line's start to 1 at its end.
    void SetWidthCurve(Asset<Curve> curve) { m_widthCurve = std::move(curve); }

    void Submit(DrawList& list) override;

private:
    std::vector<Vec3> m_positions;
    Asset<Curve> m_widthCurve;
    float m_width = 1;
    /// Whether the positions are the world's, as they are at first, or the object's.
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

/// A soft, level patch of shade under its object.
class BlobShadow : public Renderer {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    void Submit(DrawList& list) override;

private:
    Vec2 m_size{4};
    float m_opacity = 0.3f;
    /// The shadow stays at this object's height; without one, at its own.
    Handle<Transform> m_ground;
};

}  // namespace engine
