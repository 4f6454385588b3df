/*
 * Supplies the line renderers that derived components fill with points, each created as a child of
 * this object.
 */
#include "gameplay_kit/splines/line_drawer.h"

#include "engine/assets/curve.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"

using namespace engine;

namespace VNGameplay {

void LineDrawer::Describe(TypeBuilder<LineDrawer>& type) {
    type.Field("lineRenderPrefab", &LineDrawer::m_lineRenderPrefab)
        .Field("lineMat", &LineDrawer::m_lineMat)
        .Field("lineCurve", &LineDrawer::m_lineCurve);
}

LineRenderer* LineDrawer::AddLine() const {
    // A template brings its own look, so the material and width curve are used only for the plain
    // line built below.
    if (m_lineRenderPrefab) return m_lineRenderPrefab->Instantiate<LineRenderer>(&GetTransform());

    auto& line = SceneObject::Create("LineRender", &GetTransform()).AddComponent<LineRenderer>();
    line.SetMaterial(m_lineMat);
    line.SetWidthCurve(m_lineCurve);
    return &line;
}

}  // namespace VNGameplay
