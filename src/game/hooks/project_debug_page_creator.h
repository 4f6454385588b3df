#pragma once

#include "engine/scene/component.h"

/// The place for the game's own pages of the debug menu. It has none.
class ProjectDebugPageCreator : public engine::Component {};
