#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

/// The axis that turns one unit vector towards another, also when the two are opposite.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from, to);
    return LengthSquared(axis) > 1e-14f ? glm::normalize(axis) : AnyPerpendicular(from);
}

}  // namespace

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vec3(0);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(Vec3 a, Vec3 b) {
    const glm::dvec3 wideA = a, wideB = b;
    const double lengths = glm::length(wideA) * glm::length(wideB);
    if (lengths < 1e-15) return 0;
    const double cosine = std::clamp(glm::dot(wideA, wideB) / lengths, -1.0, 1.0);
    return static_cast<float>(cosine) == 1 ? 0 : static_cast<float>(glm::degrees(std::acos(cosine)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians, float maxLengthChange) {
    const float fromLength = Length(from), toLength = Length(to);
    if (fromLength <= ShortestDirection || toLength <= ShortestDirection) return MoveTowards(from, to, maxLengthChange);

    const Vec3 start = from / fromLength, goal = to / toLength;
    const float length = MoveTowards(fromLength, toLength, maxLengthChange);
    if (Radians(Angle(start, goal)) <= maxRadians) return goal * length;
    return glm::angleAxis(maxRadians, TurningAxis(start, goal)) * start * length;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsNearZero(axis) ? Quat() : glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    const bool isVertical = level < 1e-4f;  // yaw and roll turn about the same axis: call it all yaw
    const float yaw = isVertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = isVertical ? 0 : std::atan2(m[0].y, m[1].y);
    return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsNearZero(forward)) return {};
    forward = glm::normalize(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    if (IsNearZero(right)) return FromToRotation(Axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    return angle == 0 ? Quat() : AngleAxis(angle, TurningAxis(Normalized(from), Normalized(to)));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

float Angle(Quat a, Quat b) {
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 1 - 1e-6f ? 0 : Degrees(2 * std::acos(cosine));
}

}  // namespace Engine
