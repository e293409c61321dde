// The double eyelid: a fold grid M13 between the two innermost surround rings over the columns
// from begin to end, four loops cut across it from the lid ring toward the fold ring, the loops'
// ends fanned into the fold's corners, and the second and fourth rows lifted and pushed back.
#include "doubleEyelid.h"

#include <span>

#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSurround = 0;  // M0
constexpr Int32 kFold = 13;     // M13
constexpr Int32 kFoldRing = 2;  // the surround ring the fold hangs from
constexpr Int32 kLidRing = 3;
constexpr Int32 kRows = 6;  // the fold ring, four loops, the lid ring (removed again at the end)
constexpr Int32 kLidRow = kRows - 1;
// Pass i cuts from row 5 - i toward row 0 and fills row 4 - i.
constexpr Float kPassFractions[] = {0.5, 0.25, 1.0 / 3.0, 0.5};
constexpr Int32 kPasses = 4;
// The row pairs whose corner triangles are melted into quads at both ends of the fold.
constexpr Int32 kMeltRows[] = {0, 2};
}  // namespace

Bool HeadObject::BuildDoubleEyelid() {
  const EyeParams& e = paramSet.eye;
  if (!e.cmDefDblEyelid) return true;
  const Int32 begin = e.cmDefDblEyelidBegin;
  const Int32 end = e.cmdefDblEyelidEnd;
  // Outside the rings or wider than a path the fold cannot be built: nothing is touched.
  if (!DoubleEyelidRangeValid(begin, end)) return false;
  const Int32 n = end - begin + 1;
  Int32 foldRing[kDoubleEyelidMaxColumns], lidRing[kDoubleEyelidMaxColumns];
  for (Int32 k = 0; k < n; ++k) {
    foldRing[k] = PointOf(M(kSurround, kFoldRing, begin + k));
    lidRing[k] = PointOf(M(kSurround, kLidRing, begin + k));
    if (foldRing[k] < 0 || lidRing[k] < 0) return false;
  }

  point2DMap& fold = regionGrids[kFold];
  if (!fold.Init(kRows, kRows, n, n)) return false;
  fold.rows[0].WriteRange(0, n, foldRing, false);
  fold.rows[kLidRow].WriteRange(0, n, lidRing, false);
  for (Int32 r = 1; r < kLidRow; ++r) {
    fold.rows[r].WriteRange(0, 1, &foldRing[0], false);
    fold.rows[r].WriteRange(n - 1, 1, &foldRing[n - 1], false);
  }

  for (Int32 i = 0; i < kPasses; ++i) {
    const Int32 s = kLidRow - i;
    // After the first pass the ends run from the last loop's second and second-last points.
    const Int32 first = i == 0 ? 0 : 1;
    const Int32 last = i == 0 ? n - 1 : n - 2;
    StagePath path = Open({Hand(M(kFold, s, first), M(kFold, 0, 0), kAtEnd)});
    for (Int32 c = 1; c < n - 1; ++c) path.Add(Hand(M(kFold, s, c), M(kFold, 0, c), Fraction(kPassFractions[i])));
    path.Add(Hand(M(kFold, s, last), M(kFold, 0, n - 1), kAtEnd));
    Int32 q[kDoubleEyelidMaxColumns];
    if (!CutStagePath(path, q)) return false;
    fold.rows[kLidRow - 1 - i].WriteRange(1, n - 2, q, false);
  }
  if (!fold.RemoveRows(kLidRow, 1)) return false;

  auto at = [this](Int32 r, Int32 c) { return PointOf(M(kFold, r, c)); };
  // At the fold's start the corner triangles lean on column 1; at its end on column n - 2.
  for (const Bool atEnd : {false, true}) {
    const Int32 outer = atEnd ? n - 1 : 0;
    const Int32 inner = atEnd ? n - 2 : 1;
    for (Int32 r : kMeltRows) {
      const Int32 group[2][3] = {
          {at(r, atEnd ? inner : outer), at(r, atEnd ? outer : inner), at(r + 1, inner)},
          {at(r + 1, atEnd ? inner : outer), at(r + 1, atEnd ? outer : inner), at(r + 2, inner)},
      };
      for (const auto& triangle : group)
        for (Int32 corner : triangle)
          if (corner < 0) return false;
      if (!MeltTriangleGroups(2, group)) return false;
    }
  }

  for (Int32 r : {1, 3}) {
    for (Int32 c = 1; c < n - 1; ++c) {
      Vector& p = *GetPointW(at(r, c));
      p.y += e.cmH_DefDblEyelid;
      p.z -= e.cmD_DefDblEyelid;
    }
  }
  return true;
}
