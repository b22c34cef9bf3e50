/*
 * Holds the number, vector, rotation, bounds and curve helpers, nearly all pure functions of their
 * arguments. Angles travel in degrees and become radians only at the trigonometric calls. Angle
 * wrapping rests on Repeat, and the builders of rotations rest on Normalized, whose zero result
 * stands for a missing direction.
 */
#include "engine/scene/Math.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr float Tiny = 1e-5f;

// Expects unit length. Within about 26 degrees of vertical the cross product with Up gets short,
// so Forward takes over.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

}  // namespace

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The corners of an empty box are opposite infinities, and their sum would be NaN.
    if (IsEmpty())
        return *this;
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    // Each column is where an axis lands, and the absolute values add up to the furthest corner:
    // half sizes (2, 1, 1) under a yaw of 90 reach (1, 1, 2).
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

float Lerp(float from, float to, float t) {
    // The end is returned as it is, since rounding can miss it: from 1e8 to 1 the sum would give
    // 0.
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same turn, so flipping the sign blends the short way
    // round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    // The second test matters for a negative step, which fails the first and would divide by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    return angle <= degrees || angle == 0 ? to : Slerp(from, to, degrees / angle);
}

// Solves the damped spring exactly for the whole step, however long the frame. The caller keeps
// `velocity` between calls. From 0 to 10 at rest, with both times 1, `push` is -20 and the result
// about 5.94.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float push = (velocity + frequency * (from - to)) * deltaTime;
    velocity = (velocity - frequency * push) * decay;
    return to + (from - to + push) * decay;
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both end
    // as 0.
    return rest >= 0 && rest < length ? rest : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn of 340 becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so it is strict near zero: 0 and 1e-10 differ.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) {
    // The limit is the largest float below 2^31; casting a float beyond the int range is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -2147483520.0f, 2147483520.0f)));
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec2(0);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

float Distance(Vec2 a, Vec2 b) {
    return glm::length(b - a);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs no unit vectors. Adding 0
    // makes a negative zero positive, which could otherwise turn 0 into 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * RadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Axis::Up) * AngleAxis(pitch, Axis::Right) * AngleAxis(roll, Axis::Forward);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // This is the cosine of the pitch and never negative, so a pitch of 100 reads back as pitch
    // 80, yaw 180, roll 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
    const bool upright = level > 1e-4f;
    const float yaw = upright ? std::atan2(axes[2].x, axes[2].z) : std::atan2(-axes[0].z, axes[0].x);
    const float roll = upright ? std::atan2(axes[0].y, axes[1].y) : 0;
    // Rounding noise just below zero would otherwise read as nearly 360.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * RadToDeg, 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return SqrLength(axis) > 0 ? glm::angleAxis(degrees * DegToRad, glm::normalize(axis)) : NoRotation;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return NoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Looking along `up` leaves no right, so `up` is dropped and the shortest turn is used.
    if (right == Vec3(0))
        return FromToRotation(Axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both parts of the quaternion below are near zero, so a perpendicular
    // axis is picked.
    if (cosine < -1 + 1e-6f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalising 1 + cosine together with the cross product halves the angle, as a quaternion
    // needs. A zero vector gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key after `time`, so the span below is never zero, and of keys that share a
    // time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((3 - 2 * t) * to.value - rest * span * to.inSlope);
}

}  // namespace Engine
