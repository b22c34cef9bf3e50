/*
 * Rectangle arithmetic that does not reorder corners, so a result may turn inside out, which
 * IsEmpty detects.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Engine {

/// An upright rectangle by its corners, y up.
struct Area {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) / 2.f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so a
    // point on the border between two neighbours lies in just one.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Without overlap the corners cross: x 0..10 and 20..30 give min 20 and max 10.
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Area&) const = default;
};

/// A length for each side of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Edges() = default;
    // Not explicit, so a plain number serves where Edges are expected.
    Edges(float all) : Edges(all, all) {}
    Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
    Edges(float left, float bottom, float right, float top) : left(left), bottom(bottom), right(right), top(top) {}

    glm::vec2 Min() const { return {left, bottom}; }
    glm::vec2 Max() const { return {right, top}; }
    glm::vec2 Sum() const { return Min() + Max(); }
    // Edges(10, 5) turns (0, 0)..(100, 50) into (10, 5)..(90, 45).
    Area Shrink(const Area& rect) const { return {rect.min + Min(), rect.max - Max()}; }
};

}  // namespace Engine
