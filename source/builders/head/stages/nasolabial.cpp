// The nasolabial cuts: columns 2 and 3 of the nose side M5, column 1 of the jaw M3, column 1 and
// row 0 of the grid beside the mouth M10, and column 13 of the eye surround.
#include "stageCut.h"

using namespace headpath;

namespace {
Float OuterNasolabial(const HeadObject& h) { return h.paramSet.uJaw.cmDefOuterNasolabial; }

// Column 2 of the nose side, then column 1 of the jaw down to the throat.
constexpr StagePath NoseSideColumn2() {
  StagePath p;
  for (Int32 r = 0; r <= 3; ++r) p.Add(CutInto(M(5, r, 4), M(5, r, 1), Fraction(0.66), M(5, r, 2)));
  p.Add(Cut(M(3, 0, 2), M(3, 0, 0), Fraction(0.5)));
  p.Add(Cut(M(3, 2, 2), M(3, 2, 0), Fraction(0.5)));
  p.Add(CutInto(M(3, 4, 2), M(0, 0, 8), Fraction(0.5), M(3, 4, 1)));
  p.Add(CutInto(M(3, 5, 2), M(2, 1, 1), Fraction(0.5), M(3, 5, 1)));
  return p.Add(CutInto(M(3, 6, 2), M(2, 3, 1), Fraction(0.5), M(3, 6, 1)));
}
constexpr StagePath kNoseSideColumn2 = NoseSideColumn2();
static_assert(PathFits(kNoseSideColumn2) && kNoseSideColumn2.Capacity() == 9);

// Column 3 of the nose side, then the nasolabial line across M10: its row 1 at the outer ratio,
// then column 1 of its rows 2 to 9.
constexpr StagePath NasolabialColumn() {
  StagePath p;
  for (Int32 r = 0; r <= 3; ++r) p.Add(Cut(M(5, r, 4), M(5, r, 2), Fraction(0.5)));
  p.Add(CutInto(M(10, 1, 6), M(10, 1, 8), Read(CUTKIND_FRACTION, OuterNasolabial), M(10, 1, 7)));
  for (Int32 r = 2; r <= 9; ++r) p.Add(Cut(M(10, r, 0), M(10, r, 2), Fraction(r <= 5 ? 0.5 : 0.33)));
  return p;
}
constexpr StagePath kNasolabialColumn = NasolabialColumn();
static_assert(PathFits(kNasolabialColumn) && kNasolabialColumn.Capacity() == 13);

// Column 13 of the eye surround, then row 0 of M10 back toward the nose; the brow's point is also
// the row's last.
constexpr StagePath NasolabialRow() {
  StagePath p;
  for (Int32 r = 3; r >= 0; --r)
    p.Add(CutInto(M(0, r, 14), M(0, r, 12), Fraction(0.5), M(0, r, 13), r == 0 ? M(10, 0, 4) : kNoPoint));
  p.Add(CutInto(M(5, 3, 2), M(3, 0, 1), Fraction(0.5), M(10, 0, 3)));
  p.Add(CutInto(M(5, 3, 3), M(10, 1, 7), Fraction(0.45), M(10, 0, 2)));
  p.Add(CutInto(M(5, 3, 4), M(10, 1, 6), Fraction(0.375), M(10, 0, 1)));
  return p.Add(Cut(M(6, 7, 2), M(6, 7, 3), kAtEnd));
}
constexpr StagePath kNasolabialRow = NasolabialRow();
static_assert(PathFits(kNasolabialRow) && kNasolabialRow.Capacity() == 7);
}  // namespace

Bool HeadObject::CutNasolabial() {
  if (!CutStagePath(kNoseSideColumn2)) return false;
  if (!TriangleToQuadAt(*this, M(2, 3, 1), M(1, 7, 17), M(3, 6, 2), M(3, 6, 1))) return false;
  if (!CutStagePath(kNasolabialColumn) || !CutStagePath(kNasolabialRow)) return false;
  return QuadToPentagonAt(*this, M(0, 3, 14), M(11, 2, 14), M(11, 2, 12), M(0, 3, 12), M(0, 3, 13));
}
