// The eye corners and the eye rings: a new loop beside each eye corner (through the eye-surround
// rings M0, the brow grid M4 above the nose, the eye-socket rings M11 and the nose bridge M5), the
// eye-socket rings laid on circles about the eyeball, and the smoothed eye surround.
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>

#include "eyeballClearance.h"
#include "scalarMaps.h"
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSurround = 0;  // M0
constexpr Int32 kSkull = 1;     // M1
constexpr Int32 kBrow = 4;      // M4
constexpr Int32 kBridge = 5;    // M5
constexpr Int32 kNose = 6;      // M6
constexpr Int32 kSocket = 11;   // M11
constexpr Float kDegree = std::numbers::pi / 180.0;

// Inner corner: the four surround rings between their columns 2 and 1, then the brow side.
constexpr StagePath kInnerCornerLoop = Open({
    Hand(M(kSurround, 3, 2), M(kSurround, 3, 1), Fraction(0.5)),
    Hand(M(kSurround, 2, 2), M(kSurround, 2, 1), Fraction(0.55)),
    Hand(M(kSurround, 1, 2), M(kSurround, 1, 1), Fraction(0.6)),
    Hand(M(kSurround, 0, 2), M(kSurround, 0, 1), Fraction(0.7)), Hand(M(kBrow, 1, 0), M(kBrow, 1, 1), Fraction(0.7)),
    Hand(M(kBrow, 0, 0), M(kBrow, 0, 1), Spec(CUTKIND_LINE_SLOPE_XY, 0.0)),  // level with the cut before
});
// Inner corner, socket side: from the new point of ring 3 through the socket rings to the centre.
constexpr StagePath kInnerSocketLoop = Open({
    Hand(M(kSurround, 3, 1), M(kSurround, 3, 3), AtPoint(M(kSurround, 3, 2))),
    Hand(M(kSocket, 0, 1), M(kSocket, 0, 2), Fraction(0.5)),
    Hand(M(kSocket, 1, 1), M(kSocket, 1, 2), Fraction(0.5)),
    Hand(M(kSocket, 2, 1), M(kSocket, 2, 2), Fraction(0.5)),
    Hand(M(kSocket, 3, 1), M(kSocket, 3, 2), Fraction(0.5)),
    Hand(M(kSocket, 4, 1), M(kSocket, 4, 2), Fraction(0.5)),
    Hand(M(kSocket, 4, 1), M(kSocket, 5, 2), kAtEnd),
});
// Outer corner (surround columns after the inner loop's insertion), then down the nose bridge.
constexpr StagePath kOuterCornerLoop = Open({
    Hand(M(kSurround, 3, 16), M(kSurround, 3, 15), Fraction(0.5)),
    Hand(M(kSurround, 2, 16), M(kSurround, 2, 15), Fraction(0.5)),
    Hand(M(kSurround, 1, 16), M(kSurround, 1, 15), Fraction(0.5)),
    Hand(M(kSurround, 0, 16), M(kSurround, 0, 15), Fraction(0.5)),
    Hand(M(kBridge, 2, 2), M(kBridge, 3, 2), Fraction(0.5)),
    Hand(M(kBridge, 2, 3), M(kBridge, 3, 3), Fraction(0.5)),
    Hand(M(kNose, 4, 0), M(kBridge, 3, 4), kAtStart),
});
constexpr StagePath kOuterSocketLoop = Open({
    Hand(M(kSurround, 3, 15), M(kSurround, 3, 17), AtPoint(M(kSurround, 3, 16))),
    Hand(M(kSocket, 0, 15), M(kSocket, 0, 16), Fraction(0.5)),
    Hand(M(kSocket, 1, 15), M(kSocket, 1, 16), Fraction(0.5)),
    Hand(M(kSocket, 2, 15), M(kSocket, 2, 16), Fraction(0.5)),
    Hand(M(kSocket, 3, 15), M(kSocket, 3, 16), Fraction(0.5)),
    Hand(M(kSocket, 4, 15), M(kSocket, 4, 16), Fraction(0.5)),
    Hand(M(kSocket, 4, 15), M(kSocket, 5, 16), kAtEnd),
});
// The corner loops make six points each; the socket loops one per socket row 0..4 (row 5 is the
// centre point).
static_assert(PathFits(kInnerCornerLoop, true) && PathFits(kInnerSocketLoop, true) &&
              PathFits(kOuterCornerLoop, true) && PathFits(kOuterSocketLoop, true));
static_assert(kInnerCornerLoop.Capacity() == 6 && kOuterCornerLoop.Capacity() == 6 &&
              kInnerSocketLoop.Capacity() == 5 && kOuterSocketLoop.Capacity() == 5);

// Where a loop's new points go once their grids have the new column or row: point q into cell, or
// (q = -1) the point of cell from.
struct Into {
  StagePoint cell;
  Int32 q;
  StagePoint from = kNoPoint;
};
constexpr Into kInnerCornerInto[] = {
    {M(kSurround, 3, 2), 0}, {M(kSurround, 2, 2), 1}, {M(kSurround, 1, 2), 2}, {M(kSurround, 0, 2), 3},
    {M(kBrow, 0, 1), 5},     {M(kBrow, 1, 1), 4},     {M(kBrow, 2, 1), 3},  // ring 0's point is shared
};
constexpr Into kInnerSocketInto[] = {
    {M(kSocket, 0, 2), 0}, {M(kSocket, 1, 2), 1}, {M(kSocket, 2, 2), 2},
    {M(kSocket, 3, 2), 3}, {M(kSocket, 4, 2), 4}, {M(kSocket, 5, 2), -1, M(kSocket, 5, 3)},
};
constexpr Into kOuterCornerInto[] = {
    {M(kSurround, 3, 16), 0}, {M(kSurround, 2, 16), 1},
    {M(kSurround, 1, 16), 2}, {M(kSurround, 0, 16), 3},
    {M(kBridge, 3, 1), 3},    {M(kBridge, 3, 2), 4},
    {M(kBridge, 3, 3), 5},    {M(kBridge, 3, 4), -1, M(kNose, 4, 0)},
};
constexpr Into kOuterSocketInto[] = {
    {M(kSocket, 0, 16), 0}, {M(kSocket, 1, 16), 1}, {M(kSocket, 2, 16), 2},
    {M(kSocket, 3, 16), 3}, {M(kSocket, 4, 16), 4}, {M(kSocket, 5, 16), -1, M(kSocket, 5, 17)},
};

// The socket rings' polar angle turns by 15 degrees after the columns near the eye corners and by
// 22.5 degrees after the others: eighteen columns make one turn.
constexpr Float RingStep(Int32 col) { return (col >= 3 && col <= 14 ? 22.5 : 15.0) * kDegree; }
constexpr Int32 kFirstCircleRow = 2;
}  // namespace

Bool HeadObject::CutEyeCornerLoops() {
  point2DMap& surround = regionGrids[kSurround];
  point2DMap& socket = regionGrids[kSocket];
  // Writes a loop's points into their cells; false when a cell is not in its grid.
  auto record = [this](std::span<const Into> into, const Int32* q) {
    for (const Into& e : into) {
      const Int32 point = e.q >= 0 ? q[e.q] : PointOf(e.from);
      if (point < 0 || !Record(e.cell, point)) return false;
    }
    return true;
  };
  Int32 q[kOuterCornerLoop.edgeCount];

  // The grid insertions stay within the capacities the grids were made with; their results are
  // not needed.
  if (!CutStagePath(kInnerCornerLoop, q)) return false;
  surround.InsertColumns(2, 1);
  regionGrids[kBrow].InsertColumns(1, 1);
  if (!record(kInnerCornerInto, q)) return false;

  if (!CutStagePath(kInnerSocketLoop, q)) return false;
  socket.InsertColumns(2, 1);
  if (!record(kInnerSocketInto, q)) return false;

  // The outer loop's cells are those after the inner loop's insertion.
  if (!CutStagePath(kOuterCornerLoop, q)) return false;
  surround.InsertColumns(16, 1);
  regionGrids[kBridge].InsertRows(3, 1, 5, -1);
  if (!record(kOuterCornerInto, q)) return false;

  if (!CutStagePath(kOuterSocketLoop, q)) return false;
  socket.InsertColumns(16, 1);
  return record(kOuterSocketInto, q);
}

// Rows 0 and 1 of the socket are pushed out of the clearance sphere's section at their depth;
// rows 2 on lie on circles about the eyeball centre whose radii follow the sphere from its rim
// (row 2) to its pole (row 5, on the centre's x and y). Depths are kept.
void HeadObject::PlaceEyeRings() {
  Vector c;
  paramSet.EyeballCenter(&c);
  const Float a = paramSet.eye.cmR_DefEyeball + paramSet.eye.cmL_DefEyelidClearance;
  const point2DMap& socket = regionGrids[kSocket];
  // Below this distance from the centre's x and y there is no direction to push a point in.
  constexpr Float kNoDirection = 1e-6;

  for (Int32 r = 0; r < kFirstCircleRow && r < socket.rowCount; ++r) {
    for (Int32 col = 0; col < socket.rows[r].count; ++col) {
      const Int32 i = socket.rows[r].data[col];
      if (i < 0) continue;
      Vector& p = *GetPointW(i);
      const Float h = HalfChord(a, std::fabs(p.z - c.z));
      const Float e = std::hypot(p.x - c.x, p.y - c.y);
      if (!(h > e) || e < kNoDirection) continue;
      p.x = c.x + (p.x - c.x) * (h / e);
      p.y = c.y + (p.y - c.y) * (h / e);
    }
  }
  for (Int32 r = kFirstCircleRow; r < socket.rowCount; ++r) {
    const Float rho = a * std::sin((90.0 - 30.0 * (r - kFirstCircleRow)) * kDegree);
    Float angle = 180.0 * kDegree;
    for (Int32 col = 0; col < socket.rows[r].count; ++col) {
      const Int32 i = socket.rows[r].data[col];
      if (i >= 0) {
        Vector& p = *GetPointW(i);
        p.x = c.x + rho * std::cos(angle);
        p.y = c.y + rho * std::sin(angle);
      }
      angle -= RingStep(col);
    }
  }
}

namespace {
// The ring about the eye through the brow grid and the skull grid: its key points and the points
// re-placed between them.
constexpr StagePoint kBrowRingKeys[] = {M(kBrow, 1, 3), M(kBrow, 1, 0), M(kSkull, 1, 0), M(kSkull, 2, 0),
                                        M(kSkull, 4, 0)};
constexpr StagePoint kBrowRingPoints[] = {M(kBrow, 1, 2), M(kBrow, 1, 1), M(kSkull, 3, 0)};
// The surround rings are smoothed in two halves from column 0: over the top (columns 0..9) and
// under the eye (columns 0, 17, 16, .., 9), each through its points 0, 3, 5, 7 and 9.
constexpr Int32 kHalfPoints = 10;
constexpr Int32 kHalfKeys[] = {0, 3, 5, 7, 9};
constexpr Int32 kUpperHalf[kHalfPoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Int32 kLowerHalf[kHalfPoints] = {0, 17, 16, 15, 14, 13, 12, 11, 10, 9};
// The two points of each half whose x is restored after the smoothing, with their neighbours.
struct Restore {
  Int32 cols[2];
  Int32 higher[2];
  Int32 lower[2];
};
constexpr Restore kUpperRestore{{4, 6}, {5, 7}, {3, 5}};
constexpr Restore kLowerRestore{{12, 14}, {11, 13}, {13, 15}};
}  // namespace

Bool HeadObject::SmoothEyeSurround() {
  Int32 keys[std::size(kBrowRingKeys)];
  Int32 points[std::size(kBrowRingPoints)];
  if (!PointsOf(kBrowRingKeys, keys) || !PointsOf(kBrowRingPoints, points)) return false;
  const Int32 middle = points[2];
  const Int32 towardHigher = keys[4];
  const Int32 towardLower = keys[3];
  const Float x0 = GetPointX(middle);
  Vector c;
  paramSet.EyeballCenter(&c);
  const Float centre[2] = {c.x, c.y};
  if (!SmoothRingBySpline(5, keys, 3, points, centre, 0, 1, 0)) return false;
  if (!MoveChainToCoordinates(1, &middle, &towardHigher, &towardLower, 0, &x0)) return false;

  for (Int32 r = 0; r < 4; ++r) {
    auto cells = [r](const Int32(&cols)[kHalfPoints], Int32* out, const HeadObject& h) {
      for (Int32 k = 0; k < kHalfPoints; ++k) out[k] = h.PointOf(M(kSurround, r, cols[k]));
      for (Int32 k = 0; k < kHalfPoints; ++k)
        if (out[k] < 0) return false;
      return true;
    };
    auto restore = [this, r](const Restore& rs, const Float* x) {
      Int32 chain[2], higher[2], lower[2];
      for (Int32 k = 0; k < 2; ++k) {
        chain[k] = PointOf(M(kSurround, r, rs.cols[k]));
        higher[k] = PointOf(M(kSurround, r, rs.higher[k]));
        lower[k] = PointOf(M(kSurround, r, rs.lower[k]));
        if (chain[k] < 0 || higher[k] < 0 || lower[k] < 0) return false;
      }
      return MoveChainToCoordinates(2, chain, higher, lower, 0, x);
    };
    Int32 upper[kHalfPoints], lower[kHalfPoints];
    if (!cells(kUpperHalf, upper, *this) || !cells(kLowerHalf, lower, *this)) return false;
    // Both halves' x are read before either half moves (the halves share columns 0 and 9).
    auto x = [this, r](Int32 col) { return GetPointX(PointOf(M(kSurround, r, col))); };
    const Float upperX[2] = {x(kUpperRestore.cols[0]), x(kUpperRestore.cols[1])};
    const Float lowerX[2] = {x(kLowerRestore.cols[0]), x(kLowerRestore.cols[1])};
    if (!SmoothChainBySpline(kHalfPoints, upper, 5, kHalfKeys, 0)) return false;
    if (!restore(kUpperRestore, upperX)) return false;
    if (!SmoothChainBySpline(kHalfPoints, lower, 5, kHalfKeys, 0)) return false;
    if (!restore(kLowerRestore, lowerX)) return false;
  }
  return true;
}
