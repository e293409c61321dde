/*
 * A value type of three doubles with componentwise arithmetic, scaling, dot and cross products,
 * length and normalization; the compound assignments change the vector in place, the other
 * operators return new vectors.
 */
#pragma once
// Three 64-bit coordinates: the host's vector.
#include <cmath>

#include "host/types.h"

struct Vector {
  Float x = 0.0, y = 0.0, z = 0.0;

  constexpr Vector() = default;
  constexpr Vector(Float ax, Float ay, Float az) : x(ax), y(ay), z(az) {}
  // Explicit, so a bare Float never converts to a Vector implicitly.
  constexpr explicit Vector(Float v) : x(v), y(v), z(v) {}

  constexpr Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector operator-() const { return {-x, -y, -z}; }
  constexpr Vector operator*(Float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector operator/(Float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector& operator+=(const Vector& o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector& operator-=(const Vector& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector& operator*=(Float s) { x *= s; y *= s; z *= s; return *this; }
  // Compares coordinates exactly, so a vector holding NaN is unequal to itself.
  constexpr bool operator==(const Vector& o) const = default;

  Float GetLength() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr Float GetSquaredLength() const { return x * x + y * y + z * z; }
  Vector GetNormalized() const {
    const Float len = GetLength();
    // A zero or NaN length fails the test and gives the zero vector instead of dividing; (3,4,0)
    // gives (0.6,0.8,0).
    return len > 0.0 ? *this / len : Vector();
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vector operator*(Float s, const Vector& v) { return v * s; }
constexpr Float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector Cross(const Vector& a, const Vector& b) {
  // Right-handed: Cross((1,0,0),(0,1,0)) gives (0,0,1).
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
