/*
 * Measures how loud a recording is and how high it peaks. Measure first has the samples K-weighted
 * and folded into one energy for each tenth of a second; the integrated, momentary and short-term
 * figures are all averages over windows of these hops. The peaks come from the unweighted samples
 * instead, with TruePeak interpolating between them. Energies stay linear until LoudnessOf turns
 * them into decibels, because averages of decibels would be wrong, and silence is minus infinity
 * throughout.
 */
#include "loudness/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace loudness {
namespace {

constexpr double BLOCK_OFFSET = -0.691;
constexpr double ABSOLUTE_GATE = -70;
constexpr double RELATIVE_GATE = -10;
constexpr int HOPS_PER_SECOND = 10;
// In hops of a tenth of a second: 4 make 400 ms and 30 make 3 s.
constexpr int HOPS_PER_MOMENT = 4;
constexpr int HOPS_PER_SHORT_TERM = 30;
constexpr int OVERSAMPLING = 4;
constexpr int TAPS_PER_PHASE = 24;

/// One second-order section, in transposed direct form.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0;
    double z2 = 0;

    // z1 and z2 carry over from call to call, so one section serves one channel, fed in order. z1
    // needs the old z2 and is therefore updated first.
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting, from their analogue prototypes, so that any sample rate gets the same curve: a
// shelf of about +4 dB above 1.7 kHz for the head, and a high pass at 38 Hz.
Biquad HeadShelf(double rate) {
    constexpr double CENTRE = 1681.974450955533;
    constexpr double GAIN_DB = 3.999843853973347;
    constexpr double Q = 0.7071752369554196;
    constexpr double BAND_SHAPE = 0.4996667741545416;
    // The tangent makes up for the way the bilinear transform bends frequencies, so the centre
    // lands in the same place at every rate. The coefficients are divided by a0 because Biquad
    // assumes that it is 1.
    const double k = std::tan(std::numbers::pi * CENTRE / rate);
    const double vh = std::pow(10.0, GAIN_DB / 20);
    const double vb = std::pow(vh, BAND_SHAPE);
    const double a0 = 1 + k / Q + k * k;
    return {.b0 = (vh + vb * k / Q + k * k) / a0,
            .b1 = 2 * (k * k - vh) / a0,
            .b2 = (vh - vb * k / Q + k * k) / a0,
            .a1 = 2 * (k * k - 1) / a0,
            .a2 = (1 - k / Q + k * k) / a0};
}

Biquad LowCut(double rate) {
    constexpr double CORNER = 38.13547087602444;
    constexpr double Q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * CORNER / rate);
    const double a0 = 1 + k / Q + k * k;
    // 1, -2, 1 add up to 0, so a constant offset is removed entirely. Unlike in HeadShelf, they
    // are not divided by a0, which leaves a gain of a0 at the very top, about 1.005 at 48 kHz.
    return {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (k * k - 1) / a0, .a2 = (1 - k / Q + k * k) / a0};
}

// A mean square of 0.01 gives -0.691 - 20 = -20.691. Zero has no logarithm and becomes SILENT.
double LoudnessOf(double meanSquare) {
    return meanSquare > 0 ? BLOCK_OFFSET + 10 * std::log10(meanSquare) : SILENT;
}

double Decibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : SILENT;
}

/// The K-weighted energy of each tenth of a second, summed over the channels; a last part-hop is left out.
std::vector<double> HopEnergies(const Recording& recording) {
    const auto channels = static_cast<std::size_t>(recording.channels);
    const std::size_t frames = recording.samples.size() / channels;
    // Rounded down to whole frames: 4410 at 44100 Hz, 1102 at 11025 Hz. Measure turns away rates
    // below 10, which would make this zero.
    const std::size_t hop = static_cast<std::size_t>(recording.rate / HOPS_PER_SECOND);
    std::vector<double> energies(frames / hop);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // New filters for each channel, so that the end of one does not ring into the start of the
        // next.
        Biquad shelf = HeadShelf(recording.rate);
        Biquad lowCut = LowCut(recording.rate);
        for (std::size_t frame = 0; frame < energies.size() * hop; ++frame) {
            const double weighted = lowCut(shelf(recording.samples[frame * channels + channel]));
            energies[frame / hop] += weighted * weighted;
        }
    }
    // Divided by the hop but not by the channels: the same signal in two channels reads about 3 dB
    // higher than in one.
    for (double& energy : energies) energy /= static_cast<double>(hop);
    return energies;
}

/// The mean squares of every window of `length` hops, a hop apart.
std::vector<double> Windows(const std::vector<double>& hops, std::size_t length) {
    std::vector<double> windows;
    double sum = 0;
    for (std::size_t at = 0; at < hops.size(); ++at) {
        // A running sum takes in the newest hop and lets go of the one that left the window. 5
        // hops with a length of 4 give 2 windows; fewer than 4 give none. Subtracting can leave a
        // rounding error just below zero, hence the max.
        sum += hops[at];
        if (at >= length) sum -= hops[at - length];
        if (at + 1 >= length) windows.push_back(std::max(0.0, sum) / static_cast<double>(length));
    }
    return windows;
}

// Averages the blocks twice, the second time without the quiet ones. Blocks at -20 and -35 average
// to about -22.9, which puts the gate at -32.9; the second block drops out and the result is -20.
double Gated(const std::vector<double>& blocks) {
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double block : blocks) {
            if (LoudnessOf(block) > gate) {
                sum += block;
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double ungated = meanAbove(ABSOLUTE_GATE);
    // No block passed the absolute gate, or there were none at all.
    if (ungated <= 0) return SILENT;
    // The larger gate wins, so a block refused in the first pass cannot return: an average of -65
    // would put the relative gate at -75, and -70 stands.
    return LoudnessOf(meanAbove(std::max(ABSOLUTE_GATE, LoudnessOf(ungated) + RELATIVE_GATE)));
}

double Loudest(const std::vector<double>& windows) {
    return windows.empty() ? SILENT : LoudnessOf(std::ranges::max(windows));
}

/// A windowed sinc that puts OVERSAMPLING - 1 points between each two samples; phase 0 gives the samples themselves.
std::vector<std::vector<double>> InterpolationPhases() {
    constexpr int LENGTH = OVERSAMPLING * TAPS_PER_PHASE;
    constexpr double MIDDLE = LENGTH / 2.0;
    std::vector<std::vector<double>> phases(OVERSAMPLING, std::vector<double>(TAPS_PER_PHASE));
    for (int phase = 0; phase < OVERSAMPLING; ++phase) {
        for (int tap = 0; tap < TAPS_PER_PHASE; ++tap) {
            // Distance from the filter's middle, in samples: tap 12 gives 0 in phase 0 and 0.25 in
            // phase 1. In phase 0 the other taps fall on whole numbers, where the sinc is zero but
            // for rounding.
            const double t = (tap * OVERSAMPLING + phase - MIDDLE) / OVERSAMPLING;
            const double sinc = t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            // Falls smoothly to 0 at 12 samples from the middle, where the sinc is cut off.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (TAPS_PER_PHASE / 2.0));
            phases[phase][tap] = sinc * window;
        }
    }
    return phases;
}

double TruePeak(const Recording& recording) {
    static const std::vector<std::vector<double>> PHASES = InterpolationPhases();
    const auto channels = static_cast<std::size_t>(recording.channels);
    const std::size_t frames = recording.samples.size() / channels;
    // Frames before the start and after the end count as silence, so the filter can run over both
    // edges.
    const auto at = [&](std::ptrdiff_t frame, std::size_t channel) {
        return frame < 0 || static_cast<std::size_t>(frame) >= frames
                   ? 0.0
                   : static_cast<double>(recording.samples[static_cast<std::size_t>(frame) * channels + channel]);
    };
    double peak = 0;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // The filter's middle lies 12 frames back, so the last samples reach it only after the
        // recording has ended; the extra frames let them through.
        for (std::ptrdiff_t frame = 0; frame < static_cast<std::ptrdiff_t>(frames) + TAPS_PER_PHASE; ++frame) {
            for (const std::vector<double>& taps : PHASES) {
                double value = 0;
                for (std::size_t tap = 0; tap < taps.size(); ++tap) {
                    value += taps[tap] * at(frame - static_cast<std::ptrdiff_t>(tap), channel);
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return peak;
}

}  // namespace

Figures Measure(const Recording& recording) {
    Figures figures;
    // The figures are all SILENT by default. This also keeps the divisions by channels and by hop
    // away from zero.
    if (recording.channels < 1 || recording.rate < HOPS_PER_SECOND) return figures;
    const std::vector<double> hops = HopEnergies(recording);
    const std::vector<double> moments = Windows(hops, HOPS_PER_MOMENT);
    figures.integrated = Gated(moments);
    figures.loudestMomentary = Loudest(moments);
    figures.loudestShortTerm = Loudest(Windows(hops, HOPS_PER_SHORT_TERM));

    double samplePeak = 0;
    for (const float sample : recording.samples)
        samplePeak = std::max(samplePeak, std::abs(static_cast<double>(sample)));
    figures.samplePeak = Decibels(samplePeak);
    // Interpolated values carry rounding errors; the max keeps the true peak from reading below
    // the sample peak.
    figures.truePeak = Decibels(std::max(samplePeak, TruePeak(recording)));
    return figures;
}

}  // namespace loudness
