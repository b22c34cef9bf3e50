#pragma once

#include <algorithm>
#include <chrono>

#include "base/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/scene/Guarded.h"
#include "shell/Shell.h"

namespace Core {

/// Whether a target lies before a unit.
struct InFOV {
    /// `fov` is the least dot product of the unit's forward direction and the direction to the target.
    static bool IsInFOV(Vec3 unitPos, Vec3 unitForward, Vec3 targetPos, float fov);
    static bool IsInFOV(const SceneObject& unit, const SceneObject& target, float fov);

    /// The threshold falls in line with the angle, not with its cosine: 90 lets through 60 degrees to either side.
    static bool IsInFOVInAngles(Vec3 unitPos, Vec3 unitForward, Vec3 targetPos, float angle);
    static bool IsInFOVInAngles(const SceneObject& unit, const SceneObject& target, float angle);
};

struct RandomExts {
    static double NextDouble(Rng& random, double min, double max) { return min + (max - min) * random.Double(); }
    static float NextFloat(Rng& random, float min, float max) {
        return static_cast<float>(NextDouble(random, min, max));
    }
};

struct ArraysExtensions {
    template <typename List>
    static bool IsNullOrEmpty(const List* list) {
        return !list || list->empty();
    }

    template <typename List>
    static bool IsInRange(const List& list, int idx) {
        return idx >= 0 && idx < std::ssize(list);
    }

    template <typename List>
    static void Swap(List& list, int indexA, int indexB) {
        if (IsInRange(list, indexA) && IsInRange(list, indexB))
            std::iter_swap(list.begin() + indexA, list.begin() + indexB);
    }

    /// The element type's default for an empty collection.
    template <typename Collection>
    static typename Collection::value_type PeekRandomItem(const Collection& collection) {
        if (collection.empty())
            return {};
        return *std::next(collection.begin(), Random::Range(0, static_cast<int>(collection.size())));
    }

    template <typename List>
    static typename List::value_type PopRandomItem(List& list) {
        auto item = PeekRandomItem(list);
        if (!list.empty())
            list.erase(std::find(list.begin(), list.end(), item));
        return item;
    }
};

struct SomeUtils {
    /// Unlike `std::clamp`, it allows `min` above `max`.
    template <typename T>
    static T Clamp(T val, T min, T max) {
        return val < min ? min : max < val ? max : val;
    }

    /// Shuffles in place, each element with any other: good enough to look random, but not even.
    template <typename List>
    static List& RandomChilds(List& someList) {
        const int count = static_cast<int>(someList.size());
        for (int i = 0; i < count; ++i)
            ArraysExtensions::Swap(someList, i, Random::Range(0, count));
        return someList;
    }
};

struct Utils {
    /// A progress over time; the developer tools define it.
    class Timer;

    /// "Box (1) (Copy)" becomes "Box".
    static std::string RemoveBracketsInText(std::string_view txt);
    static void RemoveBracketsFromName(SceneObject& object) { object.SetName(RemoveBracketsInText(object.Name())); }

    /// Towards zero, to a whole multiple of `ticks`.
    template <typename Duration>
    static Duration Truncate(Duration span, Duration ticks) {
        return span - span % ticks;
    }

    template <typename T>
    static T GetEnum(std::string_view s) {
        if (const auto value = TryParseEnum<T>(s))
            return *value;
        throw std::invalid_argument(Format("I can't convert {0} to {1}!", s, NameOfType(typeid(T))));
    }
};

/// A list that keeps its least item on top.
template <typename T>
class SortedStack {
public:
    using Comparer = std::function<bool(const T&, const T&)>;

    explicit SortedStack(Comparer comparer = std::less<T>()) : _comparer(std::move(comparer)) {}
    virtual ~SortedStack() = default;

    int Count() const { return static_cast<int>(_items.size()); }

    virtual bool Push(T item) {
        _items.push_back(std::move(item));
        Sort();
        return true;
    }

    virtual T Peek() const { return _items.empty() ? T() : _items.front(); }

    virtual T Pop() {
        T top = Peek();
        Remove(top);
        return top;
    }

    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end())
            return false;
        _items.erase(found);
        Sort();
        return true;
    }

    virtual void Sort() { std::ranges::stable_sort(_items, _comparer); }

private:
    std::vector<T> _items;
    Comparer _comparer;
};

}  // namespace Core
