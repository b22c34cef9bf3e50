#pragma once

#include <glm/vec3.hpp>

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// A position or three Euler angles in a saved state, on the engine's axes.
struct SharedVector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static auto Members(auto& r) { return std::tie(r.X, r.Y, r.Z); }

    static SharedVector3 FromFloats(float x, float y, float z) { return {x, y, z}; }
    static SharedVector3 FromVector(const glm::vec3& vector) { return {vector.x, vector.y, vector.z}; }
    glm::vec3 ToVector3() const { return {X, Y, Z}; }
};

}  // namespace ConcreteSharedLogic
