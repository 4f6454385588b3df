#include "engine/routines/scheduler.h"

#include <vector>

#include "engine/base/contain.h"
#include "engine/base/time.h"

namespace engine {

/// A started routine, with whatever it has nested.
struct detail::Run {
    explicit Run(Routine routine) : outermost(std::move(routine)), innermost(outermost.m_frame), over(!innermost) {
        if (innermost) innermost.promise().run = this;
    }

    void Step() {
        stepping = true;
        innermost.resume();
        stepping = false;

        if (outermost.m_frame.done()) {
            over = true;
            const std::exception_ptr error = outermost.m_frame.promise().error;
            if (error) Contain("a routine", [&] { std::rethrow_exception(error); });
        }
        if (over) outermost = {};
    }

    void Stop() {
        over = true;
        // A frame that is executing cannot be destroyed; Step does it on the way out.
        if (!stepping) outermost = {};
    }

    void BeginWait(Wait next) {
        wait = next;
        waitingSinceFrame = Time::FrameCount();
        waitingSince = ClockOfWait();
    }

    bool IsDue(bool atEndOfFrame) const {
        // Summed frame times fall a hair short of round figures, which must not cost a frame.
        constexpr double TOLERANCE = 1e-5;

        if (over || stepping || atEndOfFrame != (wait.kind == Wait::Kind::END_OF_FRAME)) return false;
        if (atEndOfFrame) return true;
        return Time::FrameCount() > waitingSinceFrame && !(ClockOfWait() - waitingSince + TOLERANCE < wait.seconds);
    }

    double ClockOfWait() const { return wait.kind == Wait::Kind::REAL_TIME ? Time::UnscaledNow() : Time::Now(); }

    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    double waitingSince = 0;
    std::int64_t waitingSinceFrame = 0;
    bool stepping = false;
    bool over;
};

namespace {

using Runs = std::vector<std::shared_ptr<detail::Run>>;

// Never destroyed: at exit, what the frames refer to may be gone already.
Runs& AllRuns() {
    static auto* const runs = new Runs;
    return *runs;
}

void ResumeDue(bool atEndOfFrame) {
    Runs& runs = AllRuns();
    // NOLINTNEXTLINE(modernize-loop-convert): routines started during this pass are appended, and wait for the next.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->IsDue(atEndOfFrame)) runs[i]->Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->over; });
}

}  // namespace

std::shared_ptr<detail::Run> Scheduler::Add(Routine routine) {
    return AllRuns().emplace_back(std::make_shared<detail::Run>(std::move(routine)));
}

void Scheduler::Begin(detail::Run& run) {
    if (!run.over) run.Step();
}

void Scheduler::ResumeTimed() {
    ResumeDue(false);
}

void Scheduler::ResumeEndOfFrame() {
    ResumeDue(true);
}

void Routine::Waiting::await_suspend(Frame frame) const {
    frame.promise().run->BeginWait(wait);
}

std::coroutine_handle<> Routine::Nesting::await_suspend(Frame outer) const {
    detail::Run* run = outer.promise().run;
    if (run->over) return std::noop_coroutine();
    inner.m_frame.promise().run = run;
    inner.m_frame.promise().outer = outer;
    return run->innermost = inner.m_frame;
}

void Routine::Nesting::await_resume() const {
    if (inner && inner.m_frame.promise().error) std::rethrow_exception(inner.m_frame.promise().error);
}

std::coroutine_handle<> Routine::Returning::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (!promise.outer || promise.run->over) return std::noop_coroutine();
    return promise.run->innermost = promise.outer;
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && !run->over;
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) run->Stop();
}

}  // namespace engine
