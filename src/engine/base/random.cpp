/*
 * Provides repeatable draws from a seeded Generator, and entropy from the system's random device.
 * The shared generator takes its seed from Entropy on first use, so a Replay set before then fixes
 * its sequence too.
 */
#include "engine/base/random.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>
#include <random>

namespace engine {

namespace {

std::mutex s_replayLock;
std::optional<Generator> s_replay;

}  // namespace

// SplitMix64. Every case's row depends on this sequence, so it must never change.
std::uint32_t Generator::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Generator::Range(int min, int max) {
    // Drawn before the range check, so that an empty range also takes one step and later draws
    // stay aligned.
    const std::uint64_t draw = Next();
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: a draw of 0x80000000 over a span of 10 gives 5, and the
    // largest draw gives 9.
    return static_cast<int>(min + static_cast<std::int64_t>((draw * span) >> 32));
}

float Generator::Range(float min, float max) {
    // Dividing by the largest draw, not by 2^32, lets the share reach 1 and so includes `max`.
    const double share = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

Generator& Random::Shared() {
    static Generator shared(Entropy::Bits());
    return shared;
}

// FNV-1a.
std::int32_t Random::SeedHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from hashing differently where char is signed.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

void Entropy::Replay(std::uint64_t seed) {
    const std::lock_guard lock(s_replayLock);
    s_replay.emplace(seed);
}

std::uint64_t Entropy::Bits() {
    // The lock lasts for the whole branch, so both halves are neighbouring draws.
    if (const std::lock_guard lock(s_replayLock); s_replay) {
        const std::uint64_t high = s_replay->Next();
        return high << 32 | s_replay->Next();
    }
    thread_local std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::string Entropy::Uuid() {
    const std::uint64_t high = Bits();
    const std::uint64_t low = Bits();
    // The literal 4 is the version; `low >> 50` leaves 14 bits, so the fourth group runs from 8000
    // to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

}  // namespace engine
