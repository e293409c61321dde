#pragma once
// The grids, axes and slide planes the neck stages name. Mi is regionGrids[i], Ni neckGrids[i].
#include "host/types.h"

namespace neck {

inline constexpr Int32 kM1 = 1;
inline constexpr Int32 kM3 = 3;
inline constexpr Int32 kM12 = 12;
inline constexpr Int32 kN0 = 0;
inline constexpr Int32 kN1 = 1;
inline constexpr Int32 kN2 = 2;

inline constexpr Int32 kAxisX = 0;
inline constexpr Int32 kAxisY = 1;
inline constexpr Int32 kAxisZ = 2;
// Planes of the slides.
inline constexpr Int32 kPlaneZY = 0;
inline constexpr Int32 kPlaneXY = 2;

}  // namespace neck
