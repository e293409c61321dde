#pragma once
// A two-dimensional value (x, y): the knots and tangents of the parameter curves.
#include "host/types.h"

struct Vector2d {
  Float x = 0.0;
  Float y = 0.0;

  constexpr Vector2d() = default;
  constexpr Vector2d(Float ax, Float ay) : x(ax), y(ay) {}
  constexpr bool operator==(const Vector2d& o) const = default;
};
