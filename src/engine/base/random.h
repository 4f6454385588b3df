#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A seedable generator that gives the same sequence on every device. Each draw takes exactly one step.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t Next();
    /// From `min` up to but without `max`; `min` when that is no range.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

    bool operator==(const Generator&) const = default;

private:
    std::uint64_t m_state;
};

/// The generator that the game and the kit share. Seeding it makes what follows repeat. Main thread only.
class Random {
public:
    static Generator& Shared();

    static void InitState(std::int32_t seed) { Shared() = Generator(static_cast<std::uint32_t>(seed)); }
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    /// The same text gives the same seed everywhere.
    static std::int32_t SeedHash(std::string_view text);
};

/// Chance that no seed can repeat, for identifiers, sampling and the choice of ads. Safe on any thread.
class Entropy {
public:
    /// For tests: from now on the chance follows from `seed`, and no longer from the system.
    static void Replay(std::uint64_t seed);

    static std::uint64_t Bits();
    static int Range(int min, int max) { return Generator(Bits()).Range(min, max); }
    static float Range(float min, float max) { return Generator(Bits()).Range(min, max); }
    /// A version 4 UUID in lower case, with hyphens.
    static std::string Uuid();
};

}  // namespace engine
