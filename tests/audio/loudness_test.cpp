#include "loudness/loudness.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "support/temporary_folder.h"

using namespace loudness;
using testing::DoubleNear;

namespace {

constexpr int RATE = 48000;

/// `seconds` of a sine of that amplitude, in each of `channels`, after as many seconds of silence as `silence`.
Recording Sine(double hertz, double amplitude, double seconds, int channels = 1, double phase = 0, double silence = 0) {
    Recording recording{.channels = channels, .rate = RATE, .samples = {}};
    for (int frame = 0; frame < static_cast<int>((silence + seconds) * RATE); ++frame) {
        const double time = static_cast<double>(frame) / RATE - silence;
        const double value = time < 0 ? 0 : amplitude * std::sin(2 * std::numbers::pi * hertz * time + phase);
        for (int channel = 0; channel < channels; ++channel) recording.samples.push_back(static_cast<float>(value));
    }
    return recording;
}

// A sine of 1 kHz at full scale in one channel measures -3.01 LUFS; the K-weighting leaves 1 kHz as it is.
TEST(Loudness, MeasuresKnownSignals) {
    struct Case {
        const char* name;
        Recording recording;
        double integrated;
        double truePeak;
        double samplePeak;
    };
    const double quarterTurn = std::numbers::pi / 4;
    const Case cases[] = {
        {"a sine of -20 dBFS", Sine(1000, 0.1, 5), -23.01, -20, -20},
        {"the same in two channels", Sine(1000, 0.1, 5, 2), -20.0, -20, -20},
        // Sampled between its crests, a sine of a quarter of the rate has samples 3 dB below its peaks.
        {"a peak between samples", Sine(RATE / 4.0, 0.5, 2, 1, quarterTurn), -5.7, -6.02, -9.03},
        // The silence lies under the absolute gate, so it does not lower the figure.
        {"a sine after silence", Sine(1000, 0.1, 10, 1, 0, 10), -23.01, -20, -20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Figures figures = Measure(each.recording);
        EXPECT_THAT(figures.integrated, DoubleNear(each.integrated, 0.1));
        EXPECT_THAT(figures.truePeak, DoubleNear(each.truePeak, 0.2));
        EXPECT_THAT(figures.samplePeak, DoubleNear(each.samplePeak, 0.05));
    }
    EXPECT_EQ(Measure(Sine(1000, 0, 1)).integrated, SILENT);
}

// A quieter stretch more than 10 LU below the rest is left out; one less far below is kept.
TEST(Loudness, GatesRelativeToTheWhole) {
    Recording loud = Sine(1000, 0.1, 4);
    const Recording quiet = Sine(1000, 0.01, 4);
    const Recording middling = Sine(1000, 0.05, 4);
    Recording withQuiet = loud;
    withQuiet.samples.insert(withQuiet.samples.end(), quiet.samples.begin(), quiet.samples.end());
    Recording withMiddling = loud;
    withMiddling.samples.insert(withMiddling.samples.end(), middling.samples.begin(), middling.samples.end());

    EXPECT_THAT(Measure(withQuiet).integrated, DoubleNear(-23.0, 0.3));
    EXPECT_THAT(Measure(withMiddling).integrated, DoubleNear(-23.01 - 10 * std::log10(2.0 / 1.25), 0.3));
    EXPECT_THAT(Measure(withQuiet).loudestShortTerm, DoubleNear(-23.01, 0.1));
}

TEST(Loudness, AWrittenRecordingReadsBackAndADamagedOneIsNamed) {
    const test::TemporaryFolder folder;
    const std::string path = folder.Path() + "/sound.wav";
    const Recording sine = Sine(440, 0.25, 0.5);
    {
        WaveWriter writer(path, 1, RATE);
        writer.Write(std::span(sine.samples).first(1000));
        // What was written so far can be read while the writer goes on.
        EXPECT_EQ(ReadWave(path).samples.size(), 1000);
        writer.Write(std::span(sine.samples).subspan(1000));
    }
    const Recording read = ReadWave(path);
    EXPECT_EQ(read.rate, RATE);
    EXPECT_EQ(read.samples, sine.samples);

    const auto damaged = [&](std::string_view bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return [&] { ReadWave(path); };
    };
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT(damaged("RIFF"), ThrowsMessage<std::runtime_error>(HasSubstr("is not a WAV file")));
    EXPECT_THAT(damaged(std::string("RIFF\0\0\0\0WAVEfmt \x04\0\0\0\1\0\1\0", 24)),
                ThrowsMessage<std::runtime_error>(HasSubstr("cut short")));
    EXPECT_THAT(damaged(std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20)),
                ThrowsMessage<std::runtime_error>(HasSubstr("before their format")));
    EXPECT_THAT([&] { ReadWave(folder.Path() + "/missing.wav"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot read")));
}

}  // namespace
