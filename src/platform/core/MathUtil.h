#pragma once
// Small vector and rotation helpers. Coordinates follow the board's convention: x right,
// y up, z forward (away from the camera); Euler angles in degrees, applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace MathUtil {

glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// Inverse of Euler: each angle in [0, 360).
glm::vec3 ToEuler(const glm::quat& q);
// Rotation whose forward (+z) looks along `forward` with `up` kept as up as far as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// Angle in [0, 360) wrapped from any value.
float WrapAngle(float degrees);
// Signed shortest difference b - a in (-180, 180].
float DeltaAngle(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
bool Approximately(float a, float b);

}  // namespace MathUtil
