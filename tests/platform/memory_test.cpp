#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/memory.h"

namespace {

using testing::Each;

/// What the main heap has in memory.
double HeapMegabytes() {
    std::ifstream maps("/proc/self/smaps");
    bool inHeap = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("[heap]")) inHeap = true;
        if (inHeap && line.starts_with("Rss:")) return std::stod(line.substr(4)) / 1024;
    }
    return 0;
}

TEST(Memory, TheHolesThatBlocksLeaveInTheHeapGoBack) {
    // Each sanitiser brings an allocator of its own, which keeps nothing in the process's heap.
    if (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer)) {
        GTEST_SKIP() << "the sanitiser's allocator has no heap to give back";
    }
    constexpr int BLOCKS = 400;
    constexpr std::size_t BLOCK_BYTES = 64 << 10;
    // Each small neighbour that stays keeps its block's hole from joining the free end of the heap.
    std::vector<std::vector<char>> blocks;
    std::vector<std::vector<char>> neighbours;
    blocks.reserve(BLOCKS);
    neighbours.reserve(BLOCKS);
    for (int index = 0; index < BLOCKS; ++index) {
        blocks.emplace_back(BLOCK_BYTES, 'b');
        neighbours.emplace_back(16, 'n');
    }
    blocks.clear();
    blocks.shrink_to_fit();

    const double freed = static_cast<double>(BLOCKS * BLOCK_BYTES) / (1 << 20);
    const double holding = HeapMegabytes();
    ASSERT_GT(holding, freed / 2);
    platform::Memory::GiveBackFree();
    EXPECT_LT(HeapMegabytes(), holding - freed / 2);
    EXPECT_THAT(neighbours, Each(Each('n')));
}

}  // namespace
