/*
 * Checks how weights decide picks in a weighted list and a dice table, with rolls or weights
 * chosen so that chance cannot change the result.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/DiceTable.h"
#include "base/WeightedList.h"

namespace Toolkit {
namespace {

using namespace WeightedListExtensions;

TEST(WeightedList, TheHeaviestTakesWhatIsMissingFromAHundred) {
    const auto list = CreateWeightedList(std::map<char, float>{{'a', 30}, {'b', 10}, {'c', 20}});
    // The weights add up to 60, so 'a' gains the missing 40. A bound belongs to the next range: 10
    // is already 'c', 30 already 'a'.
    for (const auto& [roll, key] : {std::pair{0.f, 'b'}, {10.f, 'c'}, {29.9f, 'c'}, {30.f, 'a'}, {100.f, 'a'}})
        EXPECT_EQ(PairAt(list, roll).Key, key) << roll;

    Rng random;
    EXPECT_EQ(PeekRandomKey(WeightedList<char>(), random), std::nullopt);
    EXPECT_EQ(PeekRandomKey(WeightedList<char>{{'a', 0}, {'b', 1}}, random), 'b');
}

TEST(WeightedList, RedistributingKeepsTheTotal) {
    WeightedList<char> list = {{'b', 25}, {'c', 25}, {'a', 50}};
    // 'a' gives up 30, shared by two equal weights: 'c' goes from 25 to 40.
    RedistributeWeights(list, GetPair(list, 'a'), 20);
    EXPECT_EQ(list.front().Key, 'a');
    EXPECT_EQ(list.front().Value, 20);
    EXPECT_EQ(GetPair(list, 'c').Value, 40);
    EXPECT_THROW(GetPair(list, 'z'), std::out_of_range);
}

struct Unit {
    float Weight;
    bool operator==(const Unit&) const = default;
};

struct HighestRolls : AbstractDiceTable<Unit> {
    using AbstractDiceTable::AbstractDiceTable;
    float GetRandomValue(float totalWeight) override { return totalWeight; }
};

TEST(DiceTable, ARollThatReachesTheTotalTakesTheLastUnitWithWeight) {
    Rng random;
    HighestRolls table(random);
    table.AddUnit({-1});
    EXPECT_EQ(table.Dice(), nullptr);
    for (const float weight : {1.f, 2.f, 0.f})
        table.AddUnit({weight});
    // The unit of weight 0 comes last but has no share, so the one before it is taken.
    EXPECT_EQ(table.Dice()->Weight, 2);
}

}  // namespace
}  // namespace Toolkit
