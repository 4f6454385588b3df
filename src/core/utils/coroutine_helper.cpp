/*
 * Starts a routine on the shared host, or returns an empty handle when there is no host.
 */
#include "core/utils/coroutine_helper.h"

#include <stdexcept>

namespace VNCore::Utils {

engine::RoutineHandle CoroutineHelper::Run(engine::Routine routine) {
    if (!routine) throw std::invalid_argument("routine is null");
    CoroutineHelper* host = InstanceOrNull();
    return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

}  // namespace VNCore::Utils
