/*
 * Replays the files in each target's corpus folder through Bench::Feed(), as one parameterised
 * test per target.
 */
#include <filesystem>

#include "fuzz/bench.h"

namespace fuzz {

// GoogleTest finds this through the namespace of Target and uses it to name each test.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Corpus : public Bench, public testing::WithParamInterface<Target> {};

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(Targets().begin(), Targets().end()),
                         testing::PrintToStringParamName());

TEST_P(Corpus, SeedsAndEarlierFindsPass) {
    const std::filesystem::path folder = std::filesystem::path(PARADE_FUZZ_CORPUS) / GetParam().name;
    // An empty folder would otherwise pass without feeding anything.
    ASSERT_FALSE(std::filesystem::is_empty(folder));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_NO_THROW(Feed(GetParam(), platform::ReadWholeFile(file.path()).value())) << file.path();
    }
}

}  // namespace
}  // namespace fuzz
