#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Curve;
class LineRenderer;
class Material;
}  // namespace engine

namespace VNGameplay {

/// Base of the components that show a path as lines: copies of a template, or plain lines of a material and a width.
class LineDrawer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LineDrawer>& type);

protected:
    /// Adds a line below this object. Null when the template has no line renderer.
    engine::LineRenderer* AddLine() const;

private:
    engine::Asset<engine::Prefab> m_lineRenderPrefab;
    engine::Asset<engine::Material> m_lineMat;
    engine::Asset<engine::Curve> m_lineCurve;
};

}  // namespace VNGameplay
