// The back of the head: every row of the head grid M1 but the end pole's is scaled by its row's
// and its column's radius factor about the point (x of the row's column 7, 0, 0); rows 4 to 7 then
// take an x offset over their polar angle about the x axis.
#include "stageCut.h"

namespace {
constexpr Int32 kGrid = 1;
constexpr Int32 kAxisX = 0;
constexpr Int32 kCentreColumn = 7;
constexpr Int32 kFirstCurveRow = 4;
}  // namespace

Bool HeadObject::ShapeBackOfHead() {
  const HeadParams& h = paramSet.head;
  const point2DMap& grid = regionGrids[kGrid];
  constexpr Int32 kColumns = static_cast<Int32>(sizeof(HeadParams::cmHeadRadiusU) / sizeof(Float));
  constexpr Int32 kRows = static_cast<Int32>(sizeof(HeadParams::cmHeadRadiusV) / sizeof(Float));
  // The last row is the end pole, which stays.
  if (grid.rowCount - 1 != kRows) return false;
  Int32 row[kColumns];
  for (Int32 r = 0; r < kRows; ++r) {
    if (grid.rows[r].count != kColumns || !grid.rows[r].CopyRange(0, kColumns, row, false)) return false;
    const Float cx = GetPointX(row[kCentreColumn]);
    for (Int32 c = 0; c < kColumns; ++c) {
      const Float s = h.cmHeadRadiusU[c] * h.cmHeadRadiusV[r];
      const Vector p = *GetPointR(row[c]);
      *GetPointW(row[c]) = Vector(cx + (p.x - cx) * s, p.y * s, p.z * s);
    }
  }
  for (Int32 r = kFirstCurveRow; r < kRows; ++r) {
    if (!grid.rows[r].CopyRange(0, kColumns, row, false)) return false;
    OffsetChainByCurveAngle(kColumns, row, Vector(0.0, 0.0, 0.0), kAxisX, &h.cmDefSHVAXC_[r - kFirstCurveRow], false);
  }
  return true;
}
