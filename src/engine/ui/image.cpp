/*
 * Paints images as a plain picture, a picture in nine slices or a rounded shape. Paint settles the
 * area and sets clips for a partial fill, then hands over to PaintWhole, which picks one of the
 * three ways. Filling therefore works the same for each of them. SolidArea reports separately what
 * is surely opaque, for the test whether a canvas hides all behind it.
 */
#include "engine/ui/image.h"

#include <array>
#include <numbers>

#include "engine/render/paint/painter.h"
#include "engine/render/paint/rounded_shape.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// The largest rectangle of the given proportions, centred: a 50x50 shape in a 200x100 area is
// scaled by min(4, 2) = 2 to 100x100.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.Centre() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

/// The four cuts of a length whose two ends keep their sizes while there is room for both.
std::array<float, 4> Cuts(float start, float length, float lowEnd, float highEnd) {
    // Without room, both ends shrink by the same factor and the middle vanishes. Two ends of 20 in
    // a length of 30 get a factor of 0.75 and become 15 each.
    const float squeeze = lowEnd + highEnd > length ? length / (lowEnd + highEnd) : 1;
    return {start, start + lowEnd * squeeze, start + length - highEnd * squeeze, start + length};
}

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column, std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

PARADE_COMPONENT(Image);
PARADE_COMPONENT(RawImage);

EnumNames<Image::Fill> NamesOf(Image::Fill) {
    using enum Image::Fill;
    return {{"horizontal", HORIZONTAL}, {"vertical", VERTICAL}, {"radial", RADIAL}};
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::m_sprite)
        .Field("keepAspect", &Image::m_keepAspect)
        .Field("slice", &Image::m_slice)
        .Field("sliceScale", &Image::m_sliceScale)
        .Field("fill", &Image::m_fill)
        .Field("fillAmount", &Image::m_fillAmount)
        .Field("fillReversed", &Image::m_fillReversed)
        .Field("radius", &Image::m_radius)
        .Field("gradient", &Image::m_gradient)
        .Field("border", &Image::m_border)
        .Field("borderColour", &Image::m_borderColour)
        .Field("hollow", &Image::m_hollow)
        .Field("edge", &Image::m_edge)
        .Field("edgeTint", &Image::m_edgeTint)
        .Field("shadow", &Image::m_shadow)
        .Field("shadowOffset", &Image::m_shadowOffset)
        .Field("shadowColour", &Image::m_shadowColour);
}

void Image::Paint(Painter& painter) const {
    Rect area = GetRect().LocalRect();
    if (area.width <= 0 || area.height <= 0 || m_fillAmount <= 0) return;
    if (m_sprite && m_keepAspect) area = FitInside(area, m_sprite->Size());
    if (m_fillAmount >= 1) return PaintWhole(painter, area);

    const float sign = m_fillReversed ? -1 : 1;
    if (m_fill != Fill::RADIAL) {
        const Vec2 growth = (m_fill == Fill::HORIZONTAL ? Vec2(1, 0) : Vec2(0, 1)) * sign;
        // The clip keeps the side its direction points to. At 0.25, horizontal, the line lies a
        // quarter of the width from the left and the left quarter stays; reversed, the right
        // quarter does.
        const Painter::Clip front(painter, area.Centre() + growth * area.Size() * (m_fillAmount - 0.5f), -growth);
        return PaintWhole(painter, area);
    }

    // A clip is convex, so a sweep past the half turn takes two.
    const float angle = m_fillAmount * 2 * std::numbers::pi_v<float>;
    // The sweep starts at the top and runs clockwise, or the other way when reversed. At 0.75 the
    // right half is painted whole, then the left half is cut by the hand at 270 degrees, which
    // leaves its lower quarter.
    const bool pastHalf = m_fillAmount > 0.5f;
    if (pastHalf) {
        // The block ends this clip before the next is set; together the two halves would leave
        // nothing.
        const Painter::Clip firstHalf(painter, area.Centre(), {sign, 0});
        PaintWhole(painter, area);
    }
    const Painter::Clip half(painter, area.Centre(), {pastHalf ? -sign : sign, 0});
    const Painter::Clip hand(painter, area.Centre(), {-std::cos(angle) * sign, std::sin(angle)});
    PaintWhole(painter, area);
}

Rect Image::SolidArea() const {
    // A sprite may have transparent pixels, so it never counts as solid. The gradient's alpha
    // matters because it is multiplied into the bottom colour.
    if (m_sprite || m_hollow || m_fillAmount < 1 || m_colour.a < 1 || m_gradient.a < 1) return {};
    const Rect area = GetRect().LocalRect();
    // Keeps clear of the rounded corners and of a border that may be translucent. Radius 10,
    // border 4 and edge 2 give an inset of 12, so 100x100 leaves 76x76. A large inset makes the
    // size negative, which FillsScreen takes as no solid area.
    const float inset = std::max({m_radius, m_border, 0.0f}) + m_edge;
    return {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset};
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
    if (!m_sprite) {
        PaintShape(painter, area);
    } else if (m_slice != Vec4(0)) {
        PaintSliced(painter, area);
    } else {
        painter.Picture(area, *m_sprite, m_colour, {0, 0, 1, 1}, area.Size());
    }
}

void Image::PaintSliced(Painter& painter, const Rect& area) const {
    // The slice is in sprite pixels: x and z are the horizontal ends, y and w the vertical ones.
    // For a sprite 60 wide, a slice of 12 at scale 0.5 covers 6 units of the area and 0.2 of the
    // texture.
    const Vec4 ends = m_slice * m_sliceScale;
    const Vec4 fractions = m_slice / Vec4(m_sprite->Size(), m_sprite->Size());
    const auto xs = Cuts(area.x, area.width, ends.x, ends.z);
    const auto ys = Cuts(area.y, area.height, ends.y, ends.w);
    const auto us = Cuts(0, 1, fractions.x, fractions.z);
    const auto vs = Cuts(0, 1, fractions.y, fractions.w);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The area's cuts may be squeezed while the texture's are not, so in a tight area the
            // corners shrink instead of being cropped.
            painter.Picture(Cell(xs, ys, column, row), *m_sprite, m_colour, Cell(us, vs, column, row),
                            m_sprite->Size() * m_sliceScale);
        }
    }
}

void Image::PaintShape(Painter& painter, const Rect& area) const {
    // White with the image's alpha: multiplying by it fades the border and the shadow along with
    // the image and leaves their hues alone.
    const Colour fading = WHITE.WithAlpha(m_colour.a);
    // A hollow image gives its own colour to the border and keeps only a transparent face, so the
    // border colour field has no effect.
    const Colour face = m_hollow ? m_colour.WithAlpha(0) : m_colour;
    const Colour rim = m_hollow ? m_colour : m_borderColour * fading;
    // The gradient multiplies the top colour to give the bottom one. The edge takes its colour
    // from the border if there is one, otherwise from the bottom of the face.
    RoundedShape{.area = area,
                 .radius = m_radius,
                 .top = face,
                 .bottom = face * m_gradient,
                 .border = m_border,
                 .borderColour = rim,
                 .edge = m_edge,
                 .edgeColour = (m_border > 0 ? rim : face * m_gradient) * m_edgeTint,
                 .shadow = m_shadow,
                 .shadowOffset = m_shadowOffset,
                 .shadowColour = m_shadowColour * fading}
        .Paint(painter);
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::m_texture).Field("uvRect", &RawImage::m_uvRect);
}

// Stretches the chosen part of the texture over the whole rectangle; without a texture nothing is
// painted.
void RawImage::Paint(Painter& painter) const {
    const Rect area = GetRect().LocalRect();
    if (m_texture) painter.Picture(area, *m_texture, m_colour, m_uvRect, area.Size());
}

}  // namespace engine
