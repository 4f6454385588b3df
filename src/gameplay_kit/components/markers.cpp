/*
 * Registers five components with the engine and describes the editable fields of PlacementPainter,
 * the only one of them that has a description here.
 */
#include "gameplay_kit/components/markers.h"

#include "engine/scene/describe.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(AutomatedLightingHelper);
PARADE_COMPONENT(GravityController);
PARADE_COMPONENT(MatchBoxCollider);
PARADE_COMPONENT(CrashReporterTest);
PARADE_COMPONENT(PlacementPainter);

// Each string is the key under which a value is found in the data, so renaming a member is
// harmless while renaming its key cuts it off from values already stored.
void PlacementPainter::Describe(TypeBuilder<PlacementPainter>& type) {
    type.Base<Component>()
        .Field("spawnTime", &PlacementPainter::m_spawnTime)
        .Field("spawnAttempts", &PlacementPainter::m_spawnAttempts)
        .Field("iterations", &PlacementPainter::m_iterations)
        .Field("size", &PlacementPainter::m_size)
        .Field("sizeIncrease", &PlacementPainter::m_sizeIncrease)
        .Field("density", &PlacementPainter::m_density)
        .Field("placementLayers", &PlacementPainter::m_placementLayers)
        .Field("contactLayers", &PlacementPainter::m_contactLayers)
        .Field("handleColour", &PlacementPainter::m_handleColour)
        .Field("showEditorOptions", &PlacementPainter::m_showEditorOptions)
        .Field("showSpawnOptions", &PlacementPainter::m_showSpawnOptions);
}

}  // namespace VNGameplay
