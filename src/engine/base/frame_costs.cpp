#include "engine/base/frame_costs.h"

#include <utility>

namespace engine {
namespace {

// Each thread counts its own, so that pictures rasterised on workers stay out of the main thread's figures.
thread_local FrameCosts::Totals s_totals;
thread_local std::array<int, FrameCosts::NAMES.size()> s_depth{};

}  // namespace

FrameCosts::Timer::Timer(Kind kind)
    : m_kind(kind),
      m_outermost(s_depth[static_cast<std::size_t>(kind)]++ == 0),
      m_start(std::chrono::steady_clock::now()) {}

FrameCosts::Timer::~Timer() {
    const auto index = static_cast<std::size_t>(m_kind);
    --s_depth[index];
    if (!m_outermost) return;
    ++s_totals.counts[index];
    s_totals.milliseconds[index] +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

FrameCosts::Totals FrameCosts::Take() {
    return std::exchange(s_totals, {});
}

}  // namespace engine
