#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

/// The one source of time. Nothing else in the game reads the system's clocks. Safe on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since launch; never goes back.
    virtual double RealSeconds() const = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t EpochMilliseconds() const = 0;
    /// How far local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;
};

/// A clock that moves only when told to, for tools and tests.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::int64_t epochMilliseconds, int utcOffsetSeconds = 0)
        : m_epochAtLaunch(epochMilliseconds), m_utcOffset(utcOffsetSeconds) {}

    double RealSeconds() const override { return m_real; }
    std::int64_t EpochMilliseconds() const override {
        return m_epochAtLaunch + static_cast<std::int64_t>(m_real * 1000.0 + ROUNDING);
    }
    int UtcOffsetSeconds() const override { return m_utcOffset; }

    /// Moves both clocks.
    void Advance(double seconds) { m_real = m_real + seconds; }
    /// Moves the calendar alone, as time away from the game does.
    void JumpEpoch(std::int64_t milliseconds) { m_epochAtLaunch += milliseconds; }

private:
    // Sixty steps of 1/60 s must make exactly 1000 ms.
    static constexpr double ROUNDING = 0.001;

    std::atomic<double> m_real = 0.0;
    std::atomic<std::int64_t> m_epochAtLaunch;
    int m_utcOffset;
};

}  // namespace platform
