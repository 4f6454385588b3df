#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Material;

/// Base of the components that cameras draw.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The material as it was given, which others may share; null stands for plain white.
    const Asset<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Asset<Material> material);
    /// A copy of the material for this renderer alone, made at the first call.
    const Asset<Material>& OwnMaterial();

    /// Multiplies the material's colour, for this renderer alone.
    const Colour& GetColour() const { return m_colour; }
    void SetColour(const Colour& colour) { m_colour = colour; }

    /// Among transparent things, greater orders are drawn later whatever their distance.
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    /// Adds what this renderer shows to a camera's list.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    const Material& ShownMaterial() const;

private:
    Asset<Material> m_material;
    Colour m_colour;
    int m_order = 0;
    bool m_ownsMaterial = false;
};

}  // namespace engine
