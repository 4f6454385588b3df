#pragma once

#include <functional>
#include <iterator>

#include "engine/base/random.h"
#include "play/play_test.h"

namespace test {

/// A whole-game test whose mishaps follow from a seed. The game runs only in Sessions, so one process can try many.
class SeededPlayTest : public PlayTest, public testing::WithParamInterface<int> {
public:
    /// From 1 to `count`, unless the environment names others: PARADE_SEEDS=100-199, or PARADE_SEEDS=7.
    static testing::internal::ParamGenerator<int> Seeds(int count);

protected:
    SeededPlayTest();

    bool OneIn(int count) { return m_chance.Range(0, count) == 0; }
    template <class Choices>
    const auto& AnyOf(const Choices& choices) {
        return std::data(choices)[m_chance.Range(0, static_cast<int>(std::size(choices)))];
    }
    /// Cuts the bytes short, perhaps to nothing.
    void CutShort(std::string& bytes);
    /// Overwrites a few of them, or a great many.
    void Scramble(std::string& bytes);

    /// A Session with chances of its own, and without the web view, whose pages keep to real time. `prepare` runs
    /// before the first scene is loaded.
    void NextSession(const std::function<void()>& body, const std::function<void()>& prepare = {});
    static void EveryFrame(std::function<void()> action);

    engine::Generator m_chance{static_cast<std::uint64_t>(GetParam())};

private:
    TemporaryFolder m_plugInFolder;
};

}  // namespace test

/// Runs the suite once for each seed, as Seeded/Suite.Test/SEED.
#define PARADE_SEEDED_SUITE(Suite, count) \
    INSTANTIATE_TEST_SUITE_P(Seeded, Suite, test::SeededPlayTest::Seeds(count), testing::PrintToStringParamName())
