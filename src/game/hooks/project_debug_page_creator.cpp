/*
 * Registers the debug page component, which adds no behaviour yet.
 */
#include "game/hooks/project_debug_page_creator.h"

#include "engine/scene/describe.h"

PARADE_COMPONENT(ProjectDebugPageCreator);
