/*
 * Prints a table with one row of loudness figures for each WAV file named on the command line.
 * Each file is read whole, cut down by Part to the span asked for, and measured. A bad option ends
 * with status 2 before any file is opened; a file that fails ends the run with status 1, after the
 * rows of those before it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "loudness/loudness.h"

namespace {

constexpr int EXIT_BAD_OPTION = 2;

// Numbers and the word "silent" both take at least 6 places, so the units line up: -23.04 becomes
// " -23.0 LUFS".
std::string Level(double value, std::string_view unit) {
    return std::isfinite(value) ? fmt::format("{:6.1f} {}", value, unit) : fmt::format("{:>6} {}", "silent", unit);
}

/// Only the part of the recording from `from` seconds, for `length` seconds when that is above 0.
loudness::Recording Part(loudness::Recording recording, double from, double length) {
    const auto frame = [&](double seconds) {
        // Seconds become whole frames before the channels are multiplied in, so a cut never falls
        // inside a frame. Half a second of stereo at 44100 Hz is 22050 frames, or index 44100.
        const auto at = static_cast<std::size_t>(std::max(0.0, seconds) * recording.rate) *
                        static_cast<std::size_t>(recording.channels);
        return std::min(at, recording.samples.size());
    };
    const std::size_t end = length > 0 ? frame(from + length) : recording.samples.size();
    // The new vector is built before it replaces the old one, so the iterators hold. A start past
    // the end leaves no samples, which measure as silent.
    recording.samples = {recording.samples.begin() + static_cast<std::ptrdiff_t>(frame(from)),
                         recording.samples.begin() + static_cast<std::ptrdiff_t>(std::max(end, frame(from)))};
    return recording;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    double from = 0;
    double length = 0;
    CLI::App app("Measures the loudness of WAV files: integrated, loudest moment and short term, and the peaks.");
    app.add_option("files", paths, "WAV files of integers or floats")->required()->check(CLI::ExistingFile);
    app.add_option("--from", from, "Seconds to leave out at the start")->check(CLI::NonNegativeNumber);
    app.add_option("--length", length, "Seconds to measure (default: to the end)")->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0; app.exit prints the
        // fitting text in both cases.
        return app.exit(error) == 0 ? 0 : EXIT_BAD_OPTION;
    }

    try {
        fmt::print("{:>12}{:>12}{:>12}{:>12}{:>12}{:>9}  file\n", "integrated", "momentary", "short term", "true peak",
                   "peak", "seconds");
        for (const std::string& path : paths) {
            const loudness::Recording recording = Part(loudness::ReadWave(path), from, length);
            const loudness::Figures figures = loudness::Measure(recording);
            fmt::print("{:>12}{:>12}{:>12}{:>12}{:>12}{:9.1f}  {}\n", Level(figures.integrated, "LUFS"),
                       Level(figures.loudestMomentary, "LUFS"), Level(figures.loudestShortTerm, "LUFS"),
                       Level(figures.truePeak, "dBTP"), Level(figures.samplePeak, "dBFS"), recording.Seconds(), path);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "parade-loudness: {}\n", error.what());
        return 1;
    }
    return 0;
}
