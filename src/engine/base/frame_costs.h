#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace engine {

/// Where a frame's time goes: how often, and for how long, work that is done once per thing (a shader compiled, a
/// picture decoded or uploaded, a glyph rasterised, a template copied) ran on this thread since its last call to Take.
class FrameCosts {
public:
    /// DEVICE is opening the window's graphics. STATE is the first draw in a state of the device that no earlier draw
    /// was in, where a driver may compile.
    enum class Kind { DEVICE, COMPILE, STATE, DECODE, UPLOAD, GLYPH, INSTANTIATE, COUNT };
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Kind::COUNT)> NAMES = {
        "device", "compile", "new state", "decode", "upload", "glyph", "instantiate"};

    struct Totals {
        std::array<int, NAMES.size()> counts{};
        std::array<double, NAMES.size()> milliseconds{};

        int Count(Kind kind) const { return counts[static_cast<std::size_t>(kind)]; }
        double Milliseconds(Kind kind) const { return milliseconds[static_cast<std::size_t>(kind)]; }
    };

    /// Counts its own lifetime under a kind. One inside another of the same kind counts for nothing, so that a
    /// template that copies others is one copy.
    class Timer {
    public:
        explicit Timer(Kind kind);
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer();

    private:
        Kind m_kind;
        bool m_outermost;
        std::chrono::steady_clock::time_point m_start;
    };

    /// What was counted on this thread since its last call.
    static Totals Take();

    /// Whether costs that take time to notice are looked for; off until a measurement asks.
    static bool IsCounting() { return s_counting; }
    static void SetCounting(bool counting) { s_counting = counting; }

private:
    static inline bool s_counting = false;
};

}  // namespace engine
