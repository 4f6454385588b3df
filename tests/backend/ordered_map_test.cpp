/*
 * Runs the ordered map next to a plain vector of pairs that is searched from front to back, and
 * follows one entry's address while the map around it changes. The first test applies the same
 * random operations to both and compares order, values and misses at intervals. The second holds a
 * pointer through growth, a reserve and a move, then removes, clears and fills again.
 */
#include "backend/ordered_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using VNServer::OrderedMap;

namespace {

std::vector<std::pair<std::string, int>> Walk(const OrderedMap<int>& map) {
    return {map.begin(), map.end()};
}

// Few keys against many operations, so that runs in the index form, break and close again as keys come and go.
TEST(OrderedMap, AgreesWithASimpleModelThroughAddsReplacementsAndRemovals) {
    OrderedMap<int> map;
    std::vector<std::pair<std::string, int>> model;
    // The fixed seed makes a failing step come back with the same keys on the next run.
    std::mt19937 chance(7);
    for (int step = 0; step < 20'000; ++step) {
        // Steps 0 to 9,999 draw from k0 to k299 and churn a small map; later ones draw from k0 to
        // k2999, so it grows.
        const std::string key = "k" + std::to_string(chance() % (step < 10'000 ? 300 : 3000));
        const auto held = std::ranges::find(model, key, &std::pair<std::string, int>::first);
        if (chance() % 3 == 0) {
            map.Remove(key);
            if (held != model.end()) model.erase(held);
        } else {
            map.Set(key, step);
            // A replaced key keeps its place, while one that was removed and set again goes to the
            // end.
            if (held != model.end()) {
                held->second = step;
            } else {
                model.emplace_back(key, step);
            }
        }
        if (step % 1000 == 0 || step == 19'999) {
            ASSERT_EQ(Walk(map), model) << "after step " << step;
            for (int absent = 0; absent < 50; ++absent) {
                const std::string other = "k" + std::to_string(chance() % 3000);
                const bool isHeld = std::ranges::count(model, other, &std::pair<std::string, int>::first) > 0;
                ASSERT_EQ(map.Find(other) != nullptr, isHeld) << other << " after step " << step;
            }
        }
    }
    for (const auto& [key, value] : model) ASSERT_EQ(*map.Find(key), value) << key;
}

TEST(OrderedMap, EntriesStayPutThroughGrowthReservesAndMoves) {
    OrderedMap<int> map;
    map.Set("first", 1);
    const int* first = map.Find("first");
    map.Reserve(5000);
    for (int key = 0; key < 10'000; ++key) map.Set(std::to_string(key), key);
    // Compares addresses, not values.
    EXPECT_EQ(map.Find("first"), first);

    OrderedMap<int> moved = std::move(map);
    EXPECT_EQ(moved.Find("first"), first);
    EXPECT_EQ(*moved.Find("9999"), 9999);
    moved.Remove("first");
    EXPECT_EQ(moved.Find("first"), nullptr);
    // 10,001 keys were set and one removed, which leaves "0" as the oldest.
    EXPECT_EQ(moved.size(), 10'000U);
    EXPECT_EQ(moved.begin()->first, "0");

    moved.Clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.Find("0"), nullptr);
    moved.Set("again", 2);
    EXPECT_EQ(*moved.Find("again"), 2);
}

}  // namespace
