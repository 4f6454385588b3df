#pragma once

#include "engine/routines/routine.h"

namespace engine {

/// Owns the started routines and resumes each when its wait is over, in the order they were started.
class Scheduler {
public:
    /// The routine is listed but takes no step until Begin, so that its host can note the handle first.
    static std::shared_ptr<detail::Run> Add(Routine routine);
    static void Begin(detail::Run& run);

    static void ResumeTimed();
    static void ResumeEndOfFrame();
};

}  // namespace engine
