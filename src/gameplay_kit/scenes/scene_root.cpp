/*
 * On creation, a piece lines itself up with the position and direction held by SceneHandler, then
 * reports back.
 */
#include "gameplay_kit/scenes/scene_root.h"

#include "engine/scene/describe.h"
#include "gameplay_kit/scenes/scene_handler.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(SceneRoot);

void SceneRoot::Describe(TypeBuilder<SceneRoot>& type) {
    type.Field("startPosition", &SceneRoot::m_startPosition)
        .Field("endPosition", &SceneRoot::m_endPosition)
        .Field("endPointForward", &SceneRoot::m_endPointForward);
}

void SceneRoot::OnCreate() {
    SceneHandler& handler = SceneHandler::Instance();
    if (handler.IsUsingOrientation()) GetTransform().SetRotation(LookRotation(handler.OrientationForNextRoot()));
    // Rotation comes first because StartPoint turns with it. A next position of z 30 and a start
    // at z -5 place the piece at z 35.
    GetTransform().SetPosition(handler.PositionForNextRoot() - StartPoint());
    handler.RegisterRoot(*this);
}

}  // namespace VNGameplay
