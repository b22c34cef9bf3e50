#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Math.h"

namespace IslandGeneration {

using namespace Engine;

/// The side of every grid that the island generator works on.
inline constexpr int GridSize = 256;

/// A rectangle of numbers: heights, a mask or weights.
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, float fill = 0)
        : _width(width), _height(height), _cells(static_cast<size_t>(width * height), fill) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsSizeOf(const Grid& other) const { return _width == other._width && _height == other._height; }

    float& operator()(int x, int y) { return _cells.at(static_cast<size_t>(y * _width + x)); }
    float operator()(int x, int y) const { return _cells.at(static_cast<size_t>(y * _width + x)); }
    std::vector<float>& Cells() { return _cells; }
    const std::vector<float>& Cells() const { return _cells; }

    bool operator==(const Grid&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<float> _cells;
};

/// How routines and workers hold a grid.
using GridPtr = std::shared_ptr<const Grid>;

}  // namespace IslandGeneration
