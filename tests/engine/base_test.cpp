/*
 * Checks the small tools beneath the engine: random numbers and hashing, text patterns, saturating
 * arithmetic, frame cost timers and curves. The tests share no fixture and do not build on each
 * other. Only the frame costs are kept in static state, so their test empties them before it
 * starts.
 */
#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "engine/assets/curve.h"
#include "engine/base/frame_costs.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::Pair;

// The published reference values of SplitMix64 and FNV-1a. Every case's row depends on both.
TEST(RandomTest, TheSequenceAndTheHashAreTheSameEverywhere) {
    Generator generator(0);
    // Next() gives the upper half of a 64-bit output of SplitMix64, whose first for seed 0 is
    // 0xE220A8397B1DCDAF.
    EXPECT_EQ(generator.Next(), 0xE220A839u);
    EXPECT_EQ(generator.Next(), 0x6E789E6Au);
    EXPECT_EQ(static_cast<std::uint32_t>(Random::SeedHash("foobar")), 0xBF9CF968u);
}

// Two generators with one seed must end up equal, so even the empty range (5, 5) has to use up a
// step. The upper bound is exclusive: (-1, 2) gives -1, 0 and 1, about 100 times each in 300
// draws, and the fixed seed makes the counts the same on every run.
TEST(RandomTest, EveryDrawTakesOneStepAndStaysInRange) {
    Generator drawn(7);
    Generator stepped(7);
    EXPECT_EQ(drawn.Range(5, 5), 5);
    stepped.Next();
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) {
        ++seen[drawn.Range(-1, 2)];
        stepped.Next();
    }
    EXPECT_EQ(drawn, stepped);
    EXPECT_THAT(seen, ElementsAre(Pair(-1, Gt(70)), Pair(0, Gt(70)), Pair(1, Gt(70))));
}

// A placeholder without a matching argument stays as written, even if its index is too large for
// an integer. What follows ":" or "," is dropped, and doubled braces become single ones.
TEST(StringsTest, APatternNeverFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0}{0}", "b aa"}, {"{0:N0} {1,5}", "a b"},
        {"{{0}}", "{0}"},       {"{2} {x} {}", "{2} {x} {}"},
        {"{ {0} }", "{ a }"},   {"{0", "{0"},
        {"{-1}", "{-1}"},       {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(FormatPattern(pattern, {"a", "b"}), expected);
}

TEST(SaturateTest, ResultsStopAtTheLimits) {
    using Limits = std::numeric_limits<std::int64_t>;
    // 1e19 lies above the largest 64-bit value, about 9.22e18.
    EXPECT_EQ(SaturatingCast<std::int64_t>(1e19), Limits::max());
    // NaN is near neither limit, so it becomes 0.
    EXPECT_EQ(SaturatingCast<int>(std::nanf("")), 0);
    EXPECT_EQ(SaturatingCast<int>(Limits::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingAdd(Limits::min(), -1), Limits::min());
    EXPECT_EQ(SaturatingSubtract(Limits::max(), -1), Limits::max());
    EXPECT_EQ(SaturatingMultiply(Limits::max(), -2), Limits::min());
}

TEST(FrameCostsTest, ATimerInsideOneOfItsKindCountsOnceAndOtherThreadsCountApart) {
    using Kind = FrameCosts::Kind;
    FrameCosts::Take();
    {
        const FrameCosts::Timer copy(Kind::INSTANTIATE);
        {
            const FrameCosts::Timer nested(Kind::INSTANTIATE);
        }
        {
            const FrameCosts::Timer upload(Kind::UPLOAD);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The join ends this timer before Take() is called, so the count of 0 below can only mean that
    // threads are kept apart.
    std::thread([] { const FrameCosts::Timer elsewhere(Kind::COMPILE); }).join();

    const FrameCosts::Totals totals = FrameCosts::Take();
    EXPECT_EQ(totals.Count(Kind::INSTANTIATE), 1);
    EXPECT_GE(totals.Milliseconds(Kind::INSTANTIATE), 2);
    EXPECT_EQ(totals.Count(Kind::UPLOAD), 1);
    EXPECT_EQ(totals.Count(Kind::COMPILE), 0);
    EXPECT_EQ(FrameCosts::Take().Count(Kind::INSTANTIATE), 0);
}

TEST(CurveTest, PassesThroughItsKeysAndFollowsTheirSlopes) {
    const Curve straight({{0, 0}, {2, 4}});
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1);
    // Past the last key the curve holds that key's value.
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 4);
    const Curve eased({{0, 0, 0.0f}, {1, 1, 0.0f}});
    // With both slopes 0 the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
}

}  // namespace
}  // namespace engine
