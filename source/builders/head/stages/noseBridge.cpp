// The brow-to-nose side and the nose bridge: the columns of the eye surround beside the nose, the
// rows and columns of the nose grid M6 with its ring round the nostril in M7, and the bridge's
// depths.
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kCopy = CUTKIND_COPY_POINT;

// Column 1 of the eye surround, 0.7 of the way toward the nose, then level across the brow M4.
constexpr StagePath BrowNoseColumn() {
  StagePath p;
  for (Int32 r = 3; r >= 0; --r) p.Add(CutInto(M(0, r, 2), M(0, r, 0), Fraction(0.7), M(0, r, 1)));
  return p.Add(Cut(M(4, 0, 0), M(4, 0, 2), kLevel));
}
constexpr StagePath kBrowNoseColumn = BrowNoseColumn();
static_assert(PathFits(kBrowNoseColumn) && kBrowNoseColumn.Capacity() == 5);

// Column 1 of the nose side; the first cut's distance is set by the stage.
constexpr StagePath kNoseSideColumn = Open({
    CutInto(M(5, 0, 4), M(5, 0, 0), Spec(CUTKIND_DISTANCE_FROM_END, 1.0), M(5, 0, 1)),
    CutInto(M(5, 2, 4), M(5, 2, 0), kLevel, M(5, 2, 1)),
    Cut(M(5, 3, 4), M(5, 3, 1), kAtEnd),
});
static_assert(PathFits(kNoseSideColumn) && kNoseSideColumn.Capacity() == 2);

constexpr MeltList kNoseSideMelt = Melt(true, {
                                                  {M(5, 2, 0), M(5, 3, 1), M(5, 2, 1)},
                                                  {M(0, 0, 0), M(0, 1, 0), M(0, 1, 14), M(0, 0, 14)},
                                              });
static_assert(MeltFits(kNoseSideMelt));

// Column 15 of the eye surround, beside the nose.
constexpr StagePath kEyeSurroundColumn15 = Open({
    CutInto(M(0, 3, 0), M(0, 3, 14), Fraction(0.33), M(0, 3, 15)),
    CutInto(M(0, 2, 0), M(0, 2, 14), Fraction(0.4), M(0, 2, 15)),
    CutInto(M(0, 1, 0), M(0, 1, 14), Fraction(0.3), M(0, 1, 15)),
    Cut(M(5, 2, 1), M(0, 0, 14), kAtStart),
});
static_assert(PathFits(kEyeSurroundColumn15) && kEyeSurroundColumn15.Capacity() == 3);

// Row 1 of the brow, the nose side and the nose: copies of the points below where the row meets
// the nose's sides.
constexpr StagePath kBridgeRow = Open({
    Cut(M(1, 0, 0), M(1, 1, 0), kAtEnd),
    CutInto(M(4, 0, 0), M(4, 2, 0), Fraction(0.7), M(4, 1, 0)),
    CutInto(M(4, 0, 1), M(4, 2, 1), PointSpec(CUTKIND_LINE_TO_POINT_XY, M(4, 2, 2)), M(4, 1, 1)),
    CutInto(M(4, 0, 2), M(4, 2, 2), PointSpec(kCopy, M(4, 2, 2)), M(4, 1, 2), M(5, 1, 0)),
    CutInto(M(5, 0, 1), M(5, 2, 1), PointSpec(kCopy, M(5, 2, 1)), M(5, 1, 1)),
    CutInto(M(5, 0, 4), M(5, 2, 4), PointSpec(kCopy, M(5, 2, 4)), M(5, 1, 4), M(6, 1, 0)),
    CutInto(M(6, 0, 1), M(6, 2, 1), PointSpec(kCopy, M(6, 2, 1)), M(6, 1, 1)),
    CutInto(M(6, 0, 3), M(6, 2, 3), PointSpec(kCopy, M(6, 2, 3)), M(6, 1, 3)),
    CutInto(M(6, 0, 4), M(6, 2, 4), PointSpec(kCopy, M(6, 2, 4)), M(6, 1, 4)),
    Cut(M(6, 0, 5), M(6, 2, 5), Fraction(0.5)),
    CutInto(M(6, 0, 9), M(6, 2, 9), Fraction(0.5), M(6, 1, 9), M(8, 1, 0)),
});
static_assert(PathFits(kBridgeRow) && kBridgeRow.Capacity() == 10);

// Column 2 of the nose.
constexpr StagePath kNoseColumn2 = Open({
    Cut(M(6, 0, 3), M(6, 0, 1), Fraction(0.5)),
    Cut(M(6, 1, 3), M(6, 1, 1), Fraction(0.5)),
    Cut(M(6, 2, 3), M(6, 2, 1), Fraction(0.5)),
    Cut(M(6, 4, 3), M(6, 4, 1), Fraction(0.5)),
    Cut(M(6, 6, 3), M(6, 6, 1), Fraction(0.5)),
    CutInto(M(6, 7, 3), M(6, 7, 0), Fraction(0.5), M(6, 7, 2)),
});
static_assert(PathFits(kNoseColumn2) && kNoseColumn2.Capacity() == 6);

// Column 5 of the nose from row 4 on: the nostril outline's point 6.
constexpr StagePath kNostrilSide = Open({
    Cut(M(7, 0, 4), M(6, 2, 4), kAtStart),
    CutInto(M(7, 5, 0), M(6, 4, 4), Fraction(0.3), M(6, 4, 5), M(7, 0, 6)),
    Cut(M(7, 0, 9), M(6, 7, 5), kAtEnd),
});
static_assert(PathFits(kNostrilSide) && kNostrilSide.Capacity() == 1);

// Row 3 of the nose; its last point is the nostril outline's point 5.
constexpr StagePath NoseRow3() {
  StagePath p = Open({CutInto(M(6, 2, 0), M(6, 7, 0), Fraction(0.5), M(6, 4, 0))});
  for (Int32 c = 1; c <= 5; ++c)
    p.Add(CutInto(M(6, 2, c), M(6, 4, c), Fraction(0.5), M(6, 3, c), c == 5 ? M(7, 0, 5) : kNoPoint));
  return p.Add(Cut(M(7, 0, 4), M(7, 5, 4), kAtEnd));
}
constexpr StagePath kNoseRow3 = NoseRow3();
static_assert(PathFits(kNoseRow3) && kNoseRow3.Capacity() == 6);

// Row 5 of the nose; its last point is the nostril outline's point 7.
constexpr StagePath NoseRow5() {
  StagePath p = Open({Cut(M(6, 4, 0), M(6, 7, 0), kAtStart)});
  for (Int32 c = 1; c <= 4; ++c) p.Add(CutInto(M(6, 4, c), M(6, 6, c), Fraction(0.5), M(6, 5, c)));
  p.Add(CutInto(M(6, 4, 5), M(6, 7, 5), Fraction(0.5), M(6, 5, 5), M(7, 0, 7)));
  return p.Add(Cut(M(7, 5, 4), M(7, 0, 9), kAtStart));
}
constexpr StagePath kNoseRow5 = NoseRow5();
static_assert(PathFits(kNoseRow5) && kNoseRow5.Capacity() == 5);

constexpr StagePath kNostrilJoin = Open({Cut(M(7, 0, 9), M(7, 5, 9), kAtEnd), Cut(M(7, 0, 8), M(7, 0, 7), kAtStart)});
static_assert(PathFits(kNostrilJoin));

// Columns 7, 6 and 8 of the nose's upper rows, each halfway between two columns, ending at the
// nostril's centre; the row-2 point joins the nostril outline at point ring.
constexpr StagePath UpperColumn(Int32 from, Int32 to, Int32 ring, StagePoint a, StagePoint b, PathSpec end) {
  StagePath p;
  for (Int32 r = 0; r <= 2; ++r)
    p.Add(CutInto(M(6, r, from), M(6, r, to), Fraction(0.5), M(6, r, (from + to) / 2), r == 2 ? M(7, 0, ring) : kNoPoint));
  return p.Add(Cut(a, b, end));
}
constexpr StagePath kUpperColumns[] = {
    UpperColumn(9, 5, 2, M(7, 0, 9), M(7, 5, 9), kAtEnd),
    UpperColumn(7, 5, 3, M(7, 5, 4), M(7, 0, 4), kAtStart),
    UpperColumn(9, 7, 1, M(7, 0, 9), M(7, 5, 9), kAtEnd),
};
static_assert(PathFits(kUpperColumns[0]) && PathFits(kUpperColumns[1]) && PathFits(kUpperColumns[2]));
static_assert(kUpperColumns[1].Capacity() == 3);

constexpr StagePath kNostrilCentreJoin =
    Open({Cut(M(7, 0, 0), M(7, 0, 1), kAtStart), Cut(M(7, 0, 9), M(7, 5, 9), kAtEnd)});
static_assert(PathFits(kNostrilCentreJoin));

// The columns of the nose's rows 2 and 4 whose upper points slide onto the bridge line.
constexpr Int32 kBridgeLineColumns[] = {1, 3, 4};
}  // namespace

Bool HeadObject::CutBrowNoseSide() {
  if (!CutStagePath(kBrowNoseColumn) || !CopyPoint(M(4, 2, 1), M(0, 0, 1))) return false;
  if (!QuadToPentagonAt(*this, M(0, 3, 2), M(11, 2, 2), M(11, 2, 0), M(0, 3, 0), M(0, 3, 1))) return false;

  // The nose side's first point lies as far from its row's end as the brow's new point from the
  // brow's end.
  Int32 brow[2];
  if (!PointsOf({M(4, 0, 1), M(4, 0, 2)}, brow)) return false;
  StagePath side = kNoseSideColumn;
  side.edges[0].spec.constant = (*GetPointR(brow[0]) - *GetPointR(brow[1])).GetLength();
  if (!CutStagePath(side) || !MeltListGroups(kNoseSideMelt)) return false;

  if (!CutStagePath(kEyeSurroundColumn15) || !CopyPoint(M(0, 0, 15), M(5, 2, 1))) return false;
  return QuadToPentagonAt(*this, M(0, 3, 0), M(11, 2, 0), M(11, 2, 14), M(0, 3, 14), M(0, 3, 15));
}

Bool HeadObject::CutNoseBridge() {
  if (!CutStagePath(kBridgeRow)) return false;
  if (!QuadToPentagonAt(*this, M(8, 2, 0), M(8, 2, 1), M(8, 0, 1), M(8, 0, 0), M(8, 1, 0))) return false;

  // The bridge's depths: the brow's middle by the eyebrow curve, the dorsum's top and bottom by
  // their depths, the points beside them onto the lines they make.
  const UNoseParams& nose = paramSet.uNose;
  Int32 p[9];
  if (!PointsOf({M(0, 0, 2), M(0, 0, 0), M(0, 1, 0), M(0, 0, 1), M(0, 1, 1), M(6, 2, 0), M(6, 7, 0), M(0, 0, 15),
                   M(0, 1, 15)},
                  p))
    return false;
  const Int32 brow = p[0], top = p[1], topBelow = p[2], side = p[3], sideBelow = p[4], bottom = p[5],
              bottomBelow = p[6], column15 = p[7], column15Below = p[8];
  AddPointZ(brow, -paramSet.eBrow.cmDefEyebrowXZC_.EvalY(0.0));
  if (!MoveStartToCutPoint(top, topBelow, CutSpec{-nose.cmD_DorsumNasi2Brg, CUTKIND_OFFSET_Z})) return false;
  if (!SlidePointToLine(side, sideBelow, brow, top, SLIDE_PLANE_XY)) return false;
  if (!MoveStartToCutPoint(bottom, bottomBelow, CutSpec{-nose.cmD_DorsumNasi2Tip, CUTKIND_OFFSET_Z})) return false;
  if (!SlidePointToLine(column15, column15Below, top, bottom, SLIDE_PLANE_XY)) return false;
  for (Int32 c : kBridgeLineColumns) {
    Int32 q[4];
    if (!PointsOf({M(6, 2, c), M(6, 4, c), M(6, 2, 0), M(6, 2, 5)}, q)) return false;
    if (!SlidePointToLine(q[0], q[1], q[2], q[3], SLIDE_PLANE_ZY)) return false;
  }

  if (!CutStagePath(kNoseColumn2)) return false;
  if (!QuadToPentagonAt(*this, M(6, 7, 0), M(10, 1, 6), M(10, 1, 5), M(6, 7, 3), M(6, 7, 2))) return false;
  if (!CutStagePath(kNostrilSide) || !CutStagePath(kNoseRow3)) return false;
  if (!QuadToPentagonAt(*this, M(5, 2, 4), M(5, 2, 1), M(5, 3, 1), M(5, 3, 4), M(6, 4, 0))) return false;
  if (!CutStagePath(kNoseRow5) || !CutStagePath(kNostrilJoin)) return false;
  for (const StagePath& column : kUpperColumns)
    if (!CutStagePath(column)) return false;
  return CutStagePath(kNostrilCentreJoin);
}
