/*
 * Describes Chunk to the engine's type builder: where the next piece attaches, the settings for an
 * editing tool, and an action that destroys the chunk's object.
 */
#include "gameplay_kit/deprecated/chunk.h"

#include "engine/scene/describe.h"

namespace VNGameplayDeprecated {

PARADE_COMPONENT(Chunk);
PARADE_COMPONENT(ScenarioManager);

void Chunk::Describe(engine::TypeBuilder<Chunk>& type) {
    type.Field("endPoint", &Chunk::m_endPoint)
        .Field("endPointForward", &Chunk::m_endPointForward)
        .Field("helperLinesOffset", &Chunk::m_helperLinesOffset)
        .Field("drawGizmos", &Chunk::m_drawGizmos)
        .Action("HandleCleanChunks", &Chunk::HandleCleanChunks);
}

}  // namespace VNGameplayDeprecated
