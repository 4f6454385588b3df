#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace VNGameplay {

/// The recorded path of one moving object.
///
/// Its file is little-endian: the recording time and the frame rate as doubles, the number of frames as a 32-bit
/// integer, then eight floats a frame: the position, the rotation as x, y, z, w, and the event mask. The mask is stored
/// as a number, so it is exact up to 2^24.
struct GhostData {
    struct Frame {
        engine::Vec3 position{0};
        engine::Quat rotation{1, 0, 0, 0};
        /// One bit for each event of this frame.
        int frameEvent = 0;
    };

    static constexpr std::size_t FRAME_SIZE = 8;

    /// Nothing unless the bytes hold all the frames they announce, every number is finite and the rate is above 0.
    static std::optional<GhostData> FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    std::string fileName;
    float recordingTime = 0;
    float frameRate = 0;
    std::vector<Frame> frames;
};

}  // namespace VNGameplay
