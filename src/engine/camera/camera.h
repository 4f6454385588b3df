#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class RenderTexture;

/// Draws the layers it sees, looking along its object's Z, to the screen or into a texture. Cameras draw in order of
/// depth, the greatest last. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// COLOUR starts from the background; DEPTH draws in front of whatever earlier cameras drew.
    enum class Clear { COLOUR, DEPTH };

    static void Describe(TypeBuilder<Camera>& type);
    /// The first running camera whose object has the tag "MainCamera", or null.
    static Camera* Main();

    /// The vertical angle, in degrees. On a view narrower than "holdWidthBelow" it widens to keep the same width.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    void SetHoldWidthBelow(float aspect) { m_holdWidthBelow = aspect; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float Near() const { return m_near; }
    float Far() const { return m_far; }

    /// Width over height: that of the pixels drawn to, unless one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { m_aspect = aspect; }
    /// The part of the screen or target that is drawn to, in fractions of it.
    const Rect& Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }
    Rect PixelRect() const;

    int Depth() const { return m_depth; }
    LayerMask Layers() const { return m_layers; }
    Clear ClearMode() const { return m_clear; }
    const Colour& Background() const { return m_background; }
    void SetBackground(const Colour& colour) { m_background = colour; }
    const Asset<RenderTexture>& Target() const { return m_target; }
    void SetTarget(Asset<RenderTexture> target) { m_target = std::move(target); }

    /// Draws into the target texture now, even while the camera is off. Does nothing without a target.
    void Render() const;

    /// The width and height of what is seen at that distance in front of the camera.
    Vec2 ExtentAt(float distance) const;
    Mat4 WorldToClip() const;
    /// The z of these two is the distance in front of the camera.
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_fieldOfView = 60;
    float m_holdWidthBelow = 0;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_near = 0.5f;
    float m_far = 500;
    std::optional<float> m_aspect;
    Rect m_viewport{0, 0, 1, 1};
    int m_depth = 0;
    LayerMask m_layers;
    Clear m_clear = Clear::COLOUR;
    Colour m_background = BLACK;
    Asset<RenderTexture> m_target;
};

}  // namespace engine
