/*
 * Reads WAV files into floats and writes floats out as WAV files. ReadWave loads the whole file
 * and walks its chunks with a span that shrinks from the front, keeps the format it meets, and
 * returns at the first data chunk. WaveWriter starts with a fixed header whose sizes are zero;
 * each Write then appends samples and has WriteSizes bring those sizes up to date.
 */
#include "loudness/wave_file.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace loudness {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian, and so is this reader");

constexpr std::uint16_t FORMAT_INTEGER = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int MOST_CHANNELS = 8;
constexpr std::uint32_t HIGHEST_RATE = 384000;
// 12 bytes of RIFF header, 8 + 16 of format chunk and 8 to open the data chunk, as the WaveWriter
// constructor lays them out.
constexpr std::uint32_t HEADER_BYTES = 44;
// A WAV file cannot say more than 4 GiB; a recording is cut there rather than left unreadable.
constexpr std::uint64_t MOST_DATA_BYTES = std::numeric_limits<std::uint32_t>::max() - HEADER_BYTES;

// Moves the caller's span past the value. The span must hold enough bytes, which callers check
// first; copying avoids reading from an unaligned address.
template <class T>
T Take(std::span<const char>& bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes = bytes.subspan(sizeof value);
    return value;
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

Format ReadFormat(std::span<const char> chunk, const std::string& path) {
    constexpr std::size_t SMALLEST = 16;
    if (chunk.size() < SMALLEST) throw std::runtime_error(path + ": the format chunk is cut short");
    Format format;
    format.code = Take<std::uint16_t>(chunk);
    format.channels = Take<std::uint16_t>(chunk);
    const auto rate = Take<std::uint32_t>(chunk);
    // The byte rate and the frame size are only stepped over; ReadWave works the frame size out
    // from the channels and bits.
    Take<std::uint32_t>(chunk);
    Take<std::uint16_t>(chunk);
    format.bits = Take<std::uint16_t>(chunk);
    // An extensible format names the plain one in the first two bytes of its sub-format.
    constexpr std::size_t SUB_FORMAT_AT = 8;
    // The first 16 bytes are gone by now. The next 8 are the extension's size, the valid bits and
    // the channel mask, and then comes the sub-format. If the chunk is too short for it, the code
    // stays extensible and is refused below.
    if (format.code == FORMAT_EXTENSIBLE && chunk.size() >= SUB_FORMAT_AT + 2) {
        chunk = chunk.subspan(SUB_FORMAT_AT);
        format.code = Take<std::uint16_t>(chunk);
    }
    const bool known =
        (format.code == FORMAT_INTEGER && (format.bits == 16 || format.bits == 24 || format.bits == 32)) ||
        (format.code == FORMAT_FLOAT && format.bits == 32);
    if (!known)
        throw std::runtime_error(fmt::format("{}: format {} of {} bits is not read", path, format.code, format.bits));
    // At least one channel keeps ReadWave from dividing by a frame of zero bytes, and the highest
    // rate fits an int.
    if (format.channels < 1 || format.channels > MOST_CHANNELS || rate < 1 || rate > HIGHEST_RATE) {
        throw std::runtime_error(fmt::format("{}: {} channels at {} Hz is not read", path, format.channels, rate));
    }
    format.rate = static_cast<int>(rate);
    return format;
}

float Sample(const Format& format, const char* at) {
    if (format.code == FORMAT_FLOAT) {
        float value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Shifted up to 32 bits, so that every width has the same scale.
    const int bytes = format.bits / 8;
    // The bytes go to the top of the word, at offset 2 for 16 bits and 1 for 24, so that the
    // sample's sign bit becomes the word's. A 16-bit 0x4000 turns into 0x40000000, and divided by
    // 2^31 that is 0.5.
    std::uint32_t word = 0;
    std::memcpy(reinterpret_cast<char*>(&word) + (4 - bytes), at, static_cast<std::size_t>(bytes));
    return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(word)) / 2147483648.0);
}

}  // namespace

Recording ReadWave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    const std::vector<char> whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::span<const char> bytes(whole);

    constexpr std::size_t RIFF_HEADER = 12;
    if (bytes.size() < RIFF_HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path + " is not a WAV file");
    }
    bytes = bytes.subspan(RIFF_HEADER);

    std::optional<Format> format;
    // Less than 8 bytes cannot hold a chunk's name and size.
    while (bytes.size() >= 8) {
        const std::string_view id(bytes.data(), 4);
        bytes = bytes.subspan(4);
        const std::uint64_t declared = Take<std::uint32_t>(bytes);
        // A writer that stopped early leaves the size of the data it meant to write; what is there is kept.
        const std::span<const char> chunk = bytes.first(std::min<std::uint64_t>(declared, bytes.size()));
        if (id == "fmt ") format = ReadFormat(chunk, path);
        if (id == "data") {
            if (!format) throw std::runtime_error(path + ": the samples come before their format");
            const std::size_t width = static_cast<std::size_t>(format->bits / 8);
            const std::size_t frameBytes = width * static_cast<std::size_t>(format->channels);
            Recording recording{.channels = format->channels, .rate = format->rate, .samples = {}};
            // Dividing first drops a last part-frame: 10 bytes of 16-bit stereo are 2 frames, so 4
            // samples.
            const std::size_t count = chunk.size() / frameBytes * static_cast<std::size_t>(format->channels);
            recording.samples.resize(count);
            for (std::size_t at = 0; at < count; ++at)
                recording.samples[at] = Sample(*format, chunk.data() + at * width);
            return recording;
        }
        // Chunks are padded to an even size.
        bytes = bytes.subspan(std::min<std::size_t>(bytes.size(), chunk.size() + (chunk.size() & 1)));
    }
    throw std::runtime_error(path + " has no samples");
}

WaveWriter::WaveWriter(const std::string& path, int channels, int rate)
    : m_path(path), m_file(path, std::ios::binary | std::ios::trunc) {
    if (!m_file) throw std::runtime_error("cannot write " + path);
    // The argument's type decides how many bytes are written, so every field is converted to its
    // exact width before the call.
    const auto put = [this](auto value) { m_file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    // The length is given because the zero bytes in the middle would otherwise end the string.
    // They hold the place of the size that WriteSizes fills in.
    m_file.write("RIFF\0\0\0\0WAVEfmt ", 16);
    put(std::uint32_t{16});
    put(FORMAT_FLOAT);
    put(static_cast<std::uint16_t>(channels));
    put(static_cast<std::uint32_t>(rate));
    put(static_cast<std::uint32_t>(rate * channels * 4));
    put(static_cast<std::uint16_t>(channels * 4));
    put(std::uint16_t{32});
    m_file.write("data\0\0\0\0", 8);
    WriteSizes();
}

void WaveWriter::Write(std::span<const float> samples) {
    // Whole samples that still fit under the limit. Once it is reached, further samples are
    // dropped without an error.
    const std::uint64_t room = (MOST_DATA_BYTES - m_dataBytes) / sizeof(float);
    samples = samples.first(std::min<std::uint64_t>(samples.size(), room));
    // WriteSizes leaves the position inside the header, so each Write has to return to the end.
    m_file.seekp(0, std::ios::end);
    m_file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    m_dataBytes += samples.size_bytes();
    WriteSizes();
    // Checked last, so a failure to update the sizes is reported too.
    if (!m_file) throw std::runtime_error("cannot write " + m_path);
}

void WaveWriter::WriteSizes() {
    const auto data = static_cast<std::uint32_t>(m_dataBytes);
    // The RIFF size leaves out its own first 8 bytes: 1000 bytes of data give 1036.
    const std::uint32_t riff = data + HEADER_BYTES - 8;
    m_file.seekp(4);
    m_file.write(reinterpret_cast<const char*>(&riff), sizeof riff);
    m_file.seekp(HEADER_BYTES - 4);
    m_file.write(reinterpret_cast<const char*>(&data), sizeof data);
    // Hands the bytes to the system, so they outlast the process if it is killed.
    m_file.flush();
}

}  // namespace loudness
