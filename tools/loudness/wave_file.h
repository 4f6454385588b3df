#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace loudness {

/// Sound as numbers from -1 to 1, the channels of each moment side by side.
struct Recording {
    int channels = 1;
    int rate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

/// Reads a WAV file of 16-, 24- or 32-bit integers or of 32-bit floats. A file that is not one, or that is cut short,
/// throws std::runtime_error naming it.
Recording ReadWave(const std::string& path);

/// Writes a WAV file of 32-bit floats as the samples come, so that a long recording never waits in memory. The sizes in
/// its header are right after every Write, so a writer that is killed leaves a file that can be read.
class WaveWriter {
public:
    /// Throws std::runtime_error when the file cannot be made.
    WaveWriter(const std::string& path, int channels, int rate);

    void Write(std::span<const float> samples);
    const std::string& Path() const { return m_path; }

private:
    void WriteSizes();

    std::string m_path;
    std::ofstream m_file;
    std::uint64_t m_dataBytes = 0;
};

}  // namespace loudness
