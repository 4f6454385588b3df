#pragma once

#include <cstdint>

/// What the game and parade-decode say to each other over the socket that is the decoder's standard input and output.
/// Both ends are built together and run on one machine, so the headers are sent as they lie in memory.
namespace platform::decoding {

constexpr std::uint32_t ASKED = 0x31524450;
constexpr std::uint32_t ANSWERED = 0x31414450;

/// Ways to make the decoder misbehave as a hostile picture would, which only the game's tests ask for; a picture's
/// bytes cannot.
enum class Trial : std::uint32_t { NONE, EAT_MEMORY, SPIN, SLEEP };

struct Request {
    std::uint32_t magic = ASKED;
    Trial trial = Trial::NONE;
    std::uint32_t svgSide = 0;
    /// Of CPU time for this picture.
    std::uint32_t cpuSeconds = 0;
    /// The picture's bytes follow.
    std::uint64_t bytes = 0;
};

enum class Status : std::uint32_t { DECODED, NOT_A_PICTURE };

struct Answer {
    std::uint32_t magic = ANSWERED;
    Status status = Status::NOT_A_PICTURE;
    /// When DECODED, width times height times four bytes follow.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    /// The decoder ends after this answer, as it has used up what its CPU limit allows it.
    std::uint32_t isLast = 0;
};

/// How the decoder ends by itself.
constexpr int EXIT_BAD_REQUEST = 2;
constexpr int EXIT_PAST_MEMORY = 3;
constexpr int EXIT_PAST_CPU_TIME = 4;

/// Of the hard limit on CPU time, at start, in multiples of the time for one picture: the soft limit is moved on for
/// each, and the decoder ends once the next would pass this.
constexpr int CPU_PICTURES = 8;

}  // namespace platform::decoding
