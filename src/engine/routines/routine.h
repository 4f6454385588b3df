#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct Run;
}

/// What a routine waits for. Every wait but the end of the frame lasts at least until the next frame.
struct Wait {
    enum class Kind { SCALED_TIME, REAL_TIME, END_OF_FRAME };

    Kind kind = Kind::SCALED_TIME;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::SCALED_TIME, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_TIME, seconds};
}
/// After this frame is drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}

/// A coroutine that the frame loop steps. It does nothing until Component::StartRoutine takes it, and can await a Wait
/// or another Routine. Take arguments by value, and never write one as a capturing lambda: the captures end first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_frame); }

private:
    friend struct detail::Run;

    struct Waiting;
    struct Nesting;
    struct Returning;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

struct Routine::Waiting : std::suspend_always {
    Wait wait;
    void await_suspend(Frame frame) const;
};

struct Routine::Nesting {
    Routine inner;
    bool await_ready() const { return !inner; }
    std::coroutine_handle<> await_suspend(Frame outer) const;
    void await_resume() const;
};

struct Routine::Returning : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
};

struct Routine::promise_type {
    detail::Run* run = nullptr;
    Frame outer;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Returning final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Waiting await_transform(Wait wait) { return {{}, wait}; }
    Nesting await_transform(Routine inner) { return {std::move(inner)}; }
};

/// Refers to a started routine. An empty one is safe to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Run> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// Ends the routine where it is. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::Run> m_run;
};

}  // namespace engine
