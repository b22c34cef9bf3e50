#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/Rng.h"

namespace Toolkit {

template <typename T>
struct WeightPair {
    T Key;
    float Value = 0;  ///< per cent
};

template <typename T>
using WeightedList = std::vector<WeightPair<T>>;

/// Picking from a list whose weights are percentages. They are not normalised: what is missing from 100 goes to the
/// last entry, which in a sorted list is the heaviest.
namespace WeightedListExtensions {

constexpr float RANGE_MIN = 0;
constexpr float RANGE_MAX = 100;

template <typename T>
void Add(WeightedList<T>& list, std::type_identity_t<T> key, float value) {
    list.push_back({std::move(key), value});
}

template <typename T>
void SortByWeights(WeightedList<T>& list) {
    std::ranges::stable_sort(list, {}, &WeightPair<T>::Value);
}

template <typename Map>
WeightedList<typename Map::key_type> CreateWeightedList(const Map& weights) {
    WeightedList<typename Map::key_type> list;
    for (const auto& [key, weight] : weights)
        Add(list, key, weight);
    SortByWeights(list);
    return list;
}

/// The pair that a roll between `RANGE_MIN` and `RANGE_MAX` lands on.
template <typename T>
const WeightPair<T>& PairAt(const WeightedList<T>& list, float roll) {
    if (list.empty())
        throw std::out_of_range("Sequence contains no elements");
    float sum = 0;
    for (const WeightPair<T>& pair : list) {
        sum += pair.Value;
        if (roll < sum)
            return pair;
    }
    return list.back();
}

template <typename T>
const WeightPair<T>& PeekRandomPair(const WeightedList<T>& list, Rng& random) {
    // Narrowing a double, unlike drawing a float, can reach the upper end.
    return PairAt(list, static_cast<float>(RANGE_MIN + (RANGE_MAX - RANGE_MIN) * random.Double()));
}

/// None for an empty list.
template <typename T>
std::optional<T> PeekRandomKey(const WeightedList<T>& list, Rng& random) {
    if (list.empty())
        return std::nullopt;
    return PeekRandomPair(list, random).Key;
}

template <typename T>
WeightPair<T>& GetPair(WeightedList<T>& list, const std::type_identity_t<T>& key) {
    const auto found = std::ranges::find(list, key, &WeightPair<T>::Key);
    if (found == list.end())
        throw std::out_of_range("Sequence contains no matching element");
    return *found;
}

/// Gives one pair a new weight and shares the difference equally among the others.
template <typename T>
void RedistributeWeights(WeightedList<T>& list, WeightPair<T> changedPair, float newWeight) {
    const float delta = list.size() < 2 ? 0 : (changedPair.Value - newWeight) / static_cast<float>(list.size() - 1);
    for (WeightPair<T>& pair : list)
        pair.Value = pair.Key == changedPair.Key ? newWeight : pair.Value + delta;
    SortByWeights(list);
}

}  // namespace WeightedListExtensions

}  // namespace Toolkit
