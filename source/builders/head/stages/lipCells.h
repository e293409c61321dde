#pragma once
// The two landmark tables of the mouth: the lip grid G, 8 rows of 9 columns from landmark 227 on,
// and the oral rings R, 5 rings of 11 points from landmark 337 on.
//
// Lip grid: column 4 runs along the mouth opening, columns 0 to 3 belong to the upper lip and 5 to 8
// to the lower lip. Row 6 holds only G(6,4); row 7 only G(7,0), G(7,4) and G(7,8); G(5,0), G(5,3),
// G(5,5) and G(5,8) are never set.
// Oral rings: ring 0 is the inner contour of the lips, rings 1 to 4 lie inside the mouth; indices 0
// to 4 are the upper side, 5 the middle, 6 to 10 the lower side.
#include "stageCut.h"

namespace lipcells {

inline constexpr Int32 kGridRows = 8;
inline constexpr Int32 kGridColumns = 9;
inline constexpr Int32 kGridFirstSlot = 227;
inline constexpr Int32 kRingCount = 5;
inline constexpr Int32 kRingPoints = 11;
inline constexpr Int32 kRingFirstSlot = 337;
inline constexpr Int32 kRingMiddle = 5;

// The landmark slot of cell G(r, c) and of ring entry R(j, i).
constexpr Int32 GSlot(Int32 r, Int32 c) { return kGridFirstSlot + kGridColumns * r + c; }
constexpr Int32 RSlot(Int32 j, Int32 i) { return kRingFirstSlot + kRingPoints * j + i; }

constexpr StagePoint G(Int32 r, Int32 c) { return headpath::L(GSlot(r, c)); }
constexpr StagePoint R(Int32 j, Int32 i) { return headpath::L(RSlot(j, i)); }

// The lip-curve tables of the mouth record hold (XY or XL, XZ) pairs by line: the upper table the
// outer, middle, inner and surround lines, the lower table the inner, middle, outer and surround
// lines.
enum LipCurveLine : Int32 {
  kUprOuter = 0,
  kUprMiddle = 1,
  kUprInner = 2,
  kLwrInner = 0,
  kLwrMiddle = 1,
  kLwrOuter = 2,
  kSurround = 3
};
constexpr Int32 XYCurve(Int32 line) { return 2 * line; }
constexpr Int32 XZCurve(Int32 line) { return 2 * line + 1; }

static_assert(GSlot(kGridRows - 1, kGridColumns - 1) == 298 && RSlot(kRingCount - 1, kRingPoints - 1) == 391);
static_assert(RSlot(kRingCount - 1, kRingPoints - 1) < HeadObject::kLandmarkCount);

}  // namespace lipcells
