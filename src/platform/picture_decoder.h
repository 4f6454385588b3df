#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Decodes pictures that came from outside the game (PNG, JPEG or SVG) where a fault or a trap in a decoder can cost
/// the game nothing: in a separate process whose address space, CPU time and wall-clock time the system bounds, and
/// which is killed past any of them. Only pixels of a checked size come back. Safe on any thread.
class PictureDecoder {
public:
    /// No picture comes back that is wider or higher than this, nor of more pixels than the area.
    static constexpr std::uint32_t LARGEST_SIDE = 4096;
    static constexpr std::uint64_t LARGEST_AREA = std::uint64_t{2048} * 2048;
    /// Nor from a file larger than this.
    static constexpr std::size_t LARGEST_FILE_BYTES = std::size_t{20} << 20;

    struct Limits {
        std::int64_t addressBytes = std::int64_t{256} << 20;
        int cpuSeconds = 2;
        double deadlineSeconds = 4;
    };

    enum class Outcome { DECODED, NOT_A_PICTURE, PAST_MEMORY, PAST_CPU_TIME, PAST_DEADLINE, FAILED };

    struct Result {
        Outcome outcome = Outcome::FAILED;
        /// Four bytes a pixel, RGBA with straight alpha, the top row first; only when DECODED.
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
        /// Why not, in words for the log.
        std::string failure;
    };
    using Done = std::function<void(Result)>;

    virtual ~PictureDecoder() = default;

    /// Decodes off the main thread; `done` runs on the main thread in a later frame, never inside this call, also when
    /// no thread or process could be had. An SVG is drawn with its longer side `svgSide` pixels long.
    virtual void Decode(std::string bytes, int svgSide, Done done) = 0;
    /// As the game quits: the decoding under way ends at once, and so does every later one, each FAILED.
    virtual void Stop() = 0;

    static const char* NameOf(Outcome outcome);
};

}  // namespace platform
