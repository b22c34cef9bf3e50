#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <vector>

namespace Toolkit {}

/// Left-handed: x right, y up, z forward. Lengths are metres and angles degrees. Positive yaw turns right, positive
/// pitch looks down.
namespace Engine {

using namespace Toolkit;

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

/// As shown on screen (sRGB), each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    /// "RRGGBBAA"
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

/// `x` and `y` are its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. Empty until it has taken in a point.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The smallest such box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Every Lerp and Slerp clamps `t` to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(Quat from, Quat to, float degrees);
/// A critically damped approach that takes about `smoothTime` seconds.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// In [0, length), for negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
/// Halves go to the even neighbour; NaN gives 0, and what does not fit is clamped.
int RoundToInt(float value);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// With y = 0.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
float SqrLength(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Applies roll, then pitch, then yaw.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 degrees);
/// Each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A smooth curve through keys in rising order of time, level beyond its ends.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    float Evaluate(float time) const;
};

}  // namespace Engine
