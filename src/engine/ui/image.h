#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// A picture or, without one, a rounded shape. Either can be partly filled, as for a progress bar or a timer.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { HORIZONTAL, VERTICAL, RADIAL };

    static void Describe(TypeBuilder<Image>& type);

    const Asset<Texture>& GetSprite() const { return m_sprite; }
    void SetSprite(Asset<Texture> sprite) { m_sprite = std::move(sprite); }
    void SetKeepAspect(bool keep) { m_keepAspect = keep; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    void SetRadius(float radius) { m_radius = radius; }

    void Paint(Painter& painter) const override;
    Rect SolidArea() const override;

private:
    void PaintWhole(Painter& painter, const Rect& area) const;
    void PaintSliced(Painter& painter, const Rect& area) const;
    void PaintShape(Painter& painter, const Rect& area) const;

    Asset<Texture> m_sprite;
    bool m_keepAspect = false;
    Vec4 m_slice{0};
    float m_sliceScale = 1;

    Fill m_fill = Fill::HORIZONTAL;
    float m_fillAmount = 1;
    bool m_fillReversed = false;

    float m_radius = 0;
    Colour m_gradient;
    float m_border = 0;
    Colour m_borderColour;
    bool m_hollow = false;
    float m_edge = 0;
    Colour m_edgeTint{0.7f, 0.7f, 0.76f, 1};
    float m_shadow = 0;
    Vec2 m_shadowOffset{0, -4};
    Colour m_shadowColour{0.07f, 0.1f, 0.2f, 0.3f};
};

/// A texture stretched over the rectangle, such as a render texture or a video. It draws nothing without one.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Asset<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Asset<Texture> texture) { m_texture = std::move(texture); }

    void Paint(Painter& painter) const override;

private:
    Asset<Texture> m_texture;
    /// The part of the texture that shows, in fractions from its bottom left.
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
