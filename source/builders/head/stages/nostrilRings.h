#pragma once
// The first ring inside the nostril's outline draws in toward the nostril's other side.
#include "headObject.h"

namespace nostril {

inline constexpr Int32 kRingPoints = 10;
// Each ring point draws in toward this point of the same ring, by this distance in scene units.
inline constexpr Int32 kDrawTargets[kRingPoints] = {7, 7, 6, 5, 9, 3, 2, 0, 1, 4};
inline constexpr Float kDrawDistance = 0.07;

// Contract: point indexes a point of head. Moves it by length along direction; it stays when the
// direction has no length.
void MoveAlong(HeadObject& head, Int32 point, const Vector& direction, Float length);

// Contract: ring holds kRingPoints point indices of head. For i = 0..9 in order, point ring[i]
// moves kDrawDistance toward where ring[kDrawTargets[i]] stands at that moment (a point moved
// earlier is aimed at where it went); a point on its target stays.
void DrawRingInOrder(HeadObject& head, const Int32* ring);

}  // namespace nostril
