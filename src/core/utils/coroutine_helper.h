#pragma once

#include "core/utils/mono_singleton.h"

namespace VNCore::Utils {

/// Hosts the routines of code that is not itself a component. They end only with the application, so a routine must
/// check that whatever it refers to is still there after each wait.
class CoroutineHelper final : public MonoSingleton<CoroutineHelper> {
public:
    /// Throws std::invalid_argument for an empty routine. Starts nothing once the host is gone for good.
    static engine::RoutineHandle Run(engine::Routine routine);
    static void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace VNCore::Utils
