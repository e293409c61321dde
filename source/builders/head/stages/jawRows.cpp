// The jaw rows: two vertical loops through the eye-surround grid and the side face give the side
// face its rows 1 and 3; the jaw's lower edge takes its depth on row 3; later the two upper jaw
// rows line up and the lower face's middle column moves to the middle of its edges.
#include "gridCells.h"

namespace {
using gridcell::CellReader;
using namespace headpath;

// Down the eye-surround grid from row 3 to row 0 between columns c and c - 2 (the new points fill
// column c - 1), then across the side face between rows s - 1 and s + 1 (filling row s); the
// eye-surround row-0 point also starts side-face row s.
constexpr StagePath JawRowPath(Int32 c, Int32 s) {
  StagePath p;
  for (Int32 r = 3; r >= 0; --r)
    p.Add(CutInto(M(0, r, c), M(0, r, c - 2), Fraction(0.5), M(0, r, c - 1), r == 0 ? M(3, s, 0) : kNoPoint));
  for (Int32 j = 1; j <= 10; ++j) p.Add(Cut(M(3, s - 1, j), M(3, s + 1, j), Fraction(0.5)));
  return p;
}

struct JawRowSplit {
  Int32 col;  // the eye-surround column the loop starts from
  StagePath path;
};
constexpr JawRowSplit kJawRowSplits[] = {{12, JawRowPath(12, 1)}, {10, JawRowPath(10, 3)}};
static_assert(PathFits(kJawRowSplits[0].path) && kJawRowSplits[0].path.Capacity() == 14);
static_assert(PathFits(kJawRowSplits[1].path) && kJawRowSplits[1].path.Capacity() == 14);

constexpr Int32 kAlignedJawColumns[] = {7, 8, 9, 10};
constexpr Int32 kLowerFaceRows[] = {6, 7, 8, 9};
}  // namespace

Bool HeadObject::SplitJawRows13() {
  for (const JawRowSplit& split : kJawRowSplits) {
    if (!CutStagePath(split.path)) return false;
    // The loop's row-3 point joins the quad it ends on next to the eye ring.
    const Int32 c = split.col;
    if (!QuadToPentagonAt(*this, M(0, 3, c), M(11, 2, c), M(11, 2, c - 2), M(0, 3, c - 2), M(0, 3, c - 1)))
      return false;
  }

  if (!CopyPoint(M(2, 0, 2), M(0, 0, 9))) return false;

  CellReader m(*this);
  // The jaw's lower edge: both depths come from the points before either moves.
  const Int32 low7 = m(3, 6, 7), up7 = m(3, 2, 7), low10 = m(3, 6, 10), up10 = m(3, 2, 10);
  const Int32 edge7 = m(3, 3, 7), below7 = m(3, 4, 7), edge10 = m(3, 3, 10), below10 = m(3, 4, 10);
  if (!m.ok()) return false;
  const Float z7 = paramSet.LJawCorpusLwrPtDepth(3, GetPointZ(low7), GetPointZ(up7));
  const Float z10 =
      paramSet.LJawCorpusLwrPtDepth(3, GetPointZ(low10), GetPointZ(up10)) - paramSet.lJaw.cmD_LJawBtmMdPtOfs;
  if (!MoveStartToCutPoint(edge7, below7, CutSpec{z7, CUTKIND_ABSOLUTE_Z})) return false;
  if (!MoveStartToCutPoint(edge10, below10, CutSpec{z10, CUTKIND_ABSOLUTE_Z})) return false;

  // Row 3's points between them slide onto the lines through their neighbours; only the last
  // slide decides the stage (a failed slide moves nothing).
  const Int32 p6 = m(3, 3, 6), n6 = m(3, 4, 6), p5 = m(3, 3, 5);
  const Int32 p8 = m(3, 3, 8), n8 = m(3, 4, 8), p9 = m(3, 3, 9), n9 = m(3, 4, 9);
  if (!m.ok()) return false;
  SlidePointToLine(p6, n6, p5, edge7, SLIDE_PLANE_ZY);
  SlidePointToLine(p8, n8, edge7, edge10, SLIDE_PLANE_XZ);
  return SlidePointToLine(p9, n9, edge7, edge10, SLIDE_PLANE_XZ);
}

Bool HeadObject::AlignJawRows() {
  for (Int32 c : kAlignedJawColumns) {
    CellReader m(*this);
    const Int32 row1 = m(3, 1, c), row0 = m(3, 0, c);
    if (!m.ok()) return false;
    CopyPointXZ(row1, row0);
  }
  for (Int32 r : kLowerFaceRows) {
    CellReader m(*this);
    const Int32 middle = m(10, r, 2), inner = m(10, r, 1);
    if (!m.ok() || !MoveStartToCutPoint(middle, inner, CutSpec{0.5, CUTKIND_FRACTION})) return false;
  }
  return true;
}
