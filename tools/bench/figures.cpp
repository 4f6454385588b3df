/*
 * Prints measured figures beside their limits, picks percentiles out of samples and reads the
 * clocks behind the stopwatch.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace bench {

void Report(std::string_view name, double figure, double limit, std::string_view unit, std::string_view remark) {
    fmt::print("{:<44}{:>8.2f} {:<3}{:>7} {:<3} {:<7}{}\n", name, figure, unit, limit, unit,
               figure <= limit ? "met" : "MISSED", remark);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Half of nine values gives 4.5, rounded up to rank 5, which is index 4. The clamp makes a
    // share of 0 pick the first value.
    const auto count = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(count, 1, values.size()) - 1];
}

double Stopwatch::Now() const {
    // Indexed by Kind, so the order must follow the enum's.
    constexpr clockid_t CLOCKS[] = {CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID};
    timespec time{};
    clock_gettime(CLOCKS[static_cast<int>(m_kind)], &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace bench
