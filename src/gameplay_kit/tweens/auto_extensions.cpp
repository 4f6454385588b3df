#include "gameplay_kit/tweens/auto_extensions.h"

#include "core/utils/coroutine_helper.h"

namespace VNGameplay::AutoExtensions {

engine::RoutineHandle Start(engine::Routine tween) {
    return VNCore::Utils::CoroutineHelper::Run(std::move(tween));
}

}  // namespace VNGameplay::AutoExtensions
