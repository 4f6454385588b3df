#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Each of these measures in a process of its own, with an empty data folder, and prints its figures.
void MeasureStart(const std::string& folder);
void MeasureFrames(const std::string& folder);
void MeasureRows(const std::string& folder);
void MeasureMemory(const std::string& folder);
void MeasureAnswers(const std::string& folder);
void MeasurePause(const std::string& folder);
void MeasureAssets(const std::string& folder);

/// MeasureStart runs this program again with this option and a data folder, to have it call DrawFirstFrame.
constexpr std::string_view FIRST_FRAME_OPTION = "--first-frame";
[[noreturn]] void DrawFirstFrame(const std::string& folder);

/// Prints a figure beside the limit that it should stay within.
void Report(std::string_view name, double figure, double limit, std::string_view unit, std::string_view remark = "");

/// The least of `values` that this share of them does not exceed; 0 when there are none.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

/// Runs from when it is made.
class Stopwatch {
public:
    /// The time that passes, or the time that the processor spends on this thread, or on all of them.
    enum class Kind { WALL, THREAD, PROCESS };

    explicit Stopwatch(Kind kind = Kind::WALL) : m_kind(kind), m_start(Now()) {}
    double Milliseconds() const { return Now() - m_start; }

private:
    double Now() const;

    Kind m_kind;
    double m_start;
};

}  // namespace bench
