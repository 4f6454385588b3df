/*
 * Turns a recorded ghost into a compact byte string and back. Both directions copy raw numbers in
 * one fixed order, so a change to either must be matched in the other. Reading consumes a
 * shrinking view from the front and gives up at the first value that fails a check.
 */
#include "gameplay_kit/ghosts/ghost_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/saturate.h"

using namespace engine;

namespace VNGameplay {

namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using StoredFrame = std::array<float, GhostData::FRAME_SIZE>;

// Added up field by field, 20 bytes, because the file has no padding.
constexpr std::size_t HEADER_BYTES = 2 * sizeof(double) + sizeof(std::int32_t);

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The caller must have checked that enough bytes are left.
template <class T>
T Take(std::string_view& bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

bool FitsFloat(double number) {
    return std::abs(number) <= std::numeric_limits<float>::max();
}

}  // namespace

std::optional<GhostData> GhostData::FromBytes(std::string_view bytes) {
    if (bytes.size() < HEADER_BYTES) return std::nullopt;
    const auto time = Take<double>(bytes);
    const auto rate = Take<double>(bytes);
    const auto count = Take<std::int32_t>(bytes);
    // The rate is tested after narrowing, since a tiny double such as 1e-60 becomes 0 as a float.
    if (!FitsFloat(time) || !FitsFloat(rate) || static_cast<float>(rate) <= 0) return std::nullopt;
    // Checked before the resize, so a false count cannot demand a huge allocation.
    if (count < 0 || std::cmp_greater(count, bytes.size() / sizeof(StoredFrame))) return std::nullopt;

    GhostData ghost{{}, static_cast<float>(time), static_cast<float>(rate), {}};
    ghost.frames.resize(static_cast<std::size_t>(count));
    for (Frame& frame : ghost.frames) {
        const auto stored = Take<StoredFrame>(bytes);
        if (!std::ranges::all_of(stored, FitsFloat)) return std::nullopt;
        const auto [x, y, z, turnX, turnY, turnZ, turnW, events] = stored;
        // Quat takes w first, while the file keeps it last.
        frame = {Vec3(x, y, z), Quat(turnW, turnX, turnY, turnZ), SaturatingCast<int>(events)};
    }
    return ghost;
}

std::string GhostData::ToBytes() const {
    std::string bytes;
    // The explicit double widens the float field to the eight bytes that the reader takes.
    Append<double>(bytes, recordingTime);
    Append<double>(bytes, frameRate);
    Append(bytes, static_cast<std::int32_t>(frames.size()));
    for (const auto& [position, rotation, events] : frames) {
        Append(bytes, StoredFrame{position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                                  static_cast<float>(events)});
    }
    return bytes;
}

}  // namespace VNGameplay
