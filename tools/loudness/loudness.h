#pragma once

#include <limits>

#include "loudness/wave_file.h"

/// Loudness as broadcast and handheld guidelines measure it: K-weighted, in 400 ms blocks, gated at -70 LUFS and at
/// 10 LU below the ungated level, with true peaks found at four times the sample rate.
namespace loudness {

constexpr double SILENT = -std::numeric_limits<double>::infinity();

struct Figures {
    /// LUFS over the whole recording, after gating.
    double integrated = SILENT;
    /// The loudest 400 ms and 3 s, in LUFS.
    double loudestMomentary = SILENT;
    double loudestShortTerm = SILENT;
    /// dBFS of the highest sample, and of the highest point between samples (dBTP).
    double samplePeak = SILENT;
    double truePeak = SILENT;
};

/// Every channel counts alike, as the front ones do.
Figures Measure(const Recording& recording);

}  // namespace loudness
