#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "base/Rng.h"

namespace Toolkit {

template <typename T>
concept IDiceUnit = std::equality_comparable<T> && requires(const T& unit) {
    { unit.Weight } -> std::convertible_to<float>;
};

template <IDiceUnit T>
class IDiceTable {
public:
    virtual ~IDiceTable() = default;

    virtual const std::vector<T>& Units() const = 0;
    /// Null when no unit has a positive weight. The pointer is good until the table changes.
    virtual const T* Dice() = 0;
    virtual void AddUnit(const T& unit) = 0;
    virtual void RemoveUnit(const T& unit) = 0;
};

/// Draws units in proportion to their weights. A unit of weight zero or less is never drawn. The generator must
/// outlive the table.
template <IDiceUnit T>
class AbstractDiceTable : public IDiceTable<T> {
public:
    explicit AbstractDiceTable(Rng& random) : _random(&random) {}

    const std::vector<T>& Units() const override { return _units; }

    const T* Dice() override {
        return DiceAmong([](const T&) { return true; });
    }

    /// Draws as if the table held only the units that `allowed` accepts.
    template <std::predicate<const T&> Filter>
    const T* DiceAmong(Filter allowed) {
        const float value = GetRandomValue(WeightOf(allowed));
        const T* drawn = nullptr;
        float sum = 0;
        for (const T& unit : _units) {
            if (unit.Weight <= 0 || !allowed(unit))
                continue;
            // A value that was rounded up to the total falls to the last unit.
            drawn = &unit;
            sum += unit.Weight;
            if (value < sum)
                break;
        }
        return drawn;
    }

    void AddUnit(const T& unit) override {
        if (std::ranges::find(_units, unit) == _units.end())
            _units.push_back(unit);
    }

    void RemoveUnit(const T& unit) override { std::erase(_units, unit); }

    virtual float GetRandomValue(float totalWeight) { return static_cast<float>(totalWeight * _random->Double()); }

    float GetTotalWeight() const {
        return WeightOf([](const T&) { return true; });
    }

private:
    template <typename Filter>
    float WeightOf(Filter allowed) const {
        float total = 0;
        for (const T& unit : _units)
            if (unit.Weight > 0 && allowed(unit))
                total += unit.Weight;
        return total;
    }

    std::vector<T> _units;
    Rng* _random;
};

}  // namespace Toolkit
