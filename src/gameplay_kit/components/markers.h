#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

// Types that do nothing in the game. They exist so that a designer's data may carry them.
namespace VNGameplay {

/// Marks a field that an editing tool may fill from the same object.
struct AutohookAttribute {};

/// Marks a field that holds a localisation key, for an editing tool's picker.
struct TextLookupAttribute {
    std::string filter;
    bool useSubmenus = false;
};

class AutomatedLightingHelper : public engine::Component {};
class GravityController : public engine::Component {};
class MatchBoxCollider : public engine::Component {};
class CrashReporterTest : public engine::Component {};

/// The settings of an editing tool that scatters objects over a scene.
class PlacementPainter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlacementPainter>& type);

private:
    float m_spawnTime = 0.1f;
    int m_spawnAttempts = 10;
    int m_iterations = 50;
    float m_size = 1;
    float m_sizeIncrease = 0.1f;
    float m_density = 1;
    engine::LayerMask m_placementLayers;
    engine::LayerMask m_contactLayers;
    engine::Colour m_handleColour{1, 0, 0, 1};
    bool m_showEditorOptions = true;
    bool m_showSpawnOptions = true;
};

}  // namespace VNGameplay
