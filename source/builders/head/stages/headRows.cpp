// The eye-surround ring and the row splits of the skull: new rows through the eye surround M0 and
// the skull grid M1, each closed at the eye opening by a pentagon.
#include "stageCut.h"

using namespace headpath;

namespace {
// The columns of M1 that hold points on every base ring: the middle plane, the temple and the
// seven points round the back.
constexpr Int32 kSkullColumns[] = {0, 2, 5, 7, 9, 11, 13, 15, 17};

// The ring between the eye opening and the brow, through the inner eye corner, halfway up each
// column of the eye surround.
constexpr StagePath EyeSurroundRing() {
  StagePath p = Closed({Cut(M(0, 3, 0), M(0, 2, 0), kAtEnd)});
  for (Int32 c = 2; c <= 14; c += 2) p.Add(CutInto(M(0, 3, c), M(0, 1, c), Fraction(0.5), M(0, 2, c)));
  return p;
}
constexpr StagePath kEyeSurroundRing = EyeSurroundRing();
static_assert(PathFits(kEyeSurroundRing) && kEyeSurroundRing.Capacity() == 7);

// The two triangle pairs beside the inner eye corner become quads.
constexpr MeltList kEyeCornerMelt = Triangles({
    {M(0, 1, 0), M(0, 1, 2), M(0, 2, 0)},
    {M(0, 2, 0), M(0, 1, 2), M(0, 2, 2)},
    kGroupEnd,
    {M(0, 1, 0), M(0, 2, 0), M(0, 1, 14)},
    {M(0, 2, 0), M(0, 2, 14), M(0, 1, 14)},
});
static_assert(MeltFits(kEyeCornerMelt));

// A column of the eye surround halfway between columns a and b, from the eye opening up to the
// brow, then on through row s of the skull between rows s + 1 and s - 1.
constexpr StagePath SkullRowSplit(Int32 a, Int32 b, Int32 s) {
  StagePath p;
  for (Int32 r = 3; r >= 0; --r) p.Add(CutInto(M(0, r, a), M(0, r, b), Fraction(0.5), M(0, r, a - 1)));
  for (Int32 c : kSkullColumns) p.Add(Cut(M(1, s + 1, c), M(1, s - 1, c), Fraction(0.45)));
  return p;
}
struct RowSplit {
  Int32 a, b, s;
  StagePath path;
};
constexpr RowSplit kRows13[] = {{4, 2, 1, SkullRowSplit(4, 2, 1)}, {6, 4, 3, SkullRowSplit(6, 4, 3)}};
static_assert(PathFits(kRows13[0].path) && PathFits(kRows13[1].path) && kRows13[0].path.Capacity() == 13);

// Splits the polygon between M1[3][17] and the jaw's lower corner M3[6][6].
constexpr StagePath kJoinRow3ToJaw = Open({
    Cut(M(1, 4, 17), M(1, 2, 17), PointSpec(CUTKIND_EXISTING_POINT, M(1, 3, 17))),
    Cut(M(3, 6, 5), M(3, 6, 6), kAtEnd),
});
static_assert(PathFits(kJoinRow3ToJaw) && kJoinRow3ToJaw.Capacity() == 0);

// Row 6 of the skull, a third of the way from the lowest line up to ring 2.
constexpr StagePath Row6() {
  StagePath p = Open({Cut(M(2, 1, 1), M(2, 0, 1), kAtEnd)});
  for (Int32 c : kSkullColumns) p.Add(CutInto(M(1, 7, c), M(1, 4, c), Fraction(0.33), M(1, 6, c)));
  return p.Add(Cut(M(3, 6, 2), M(3, 6, 3), kAtEnd));
}
// Column 7 of the eye surround, then row 5 of the skull halfway between rows 6 and 4.
constexpr StagePath Row5() {
  StagePath p;
  for (Int32 r = 3; r >= 0; --r) p.Add(Cut(M(0, r, 8), M(0, r, 6), Fraction(0.5)));
  for (Int32 c : kSkullColumns) p.Add(Cut(M(1, 6, c), M(1, 4, c), Fraction(0.5)));
  return p.Add(Cut(M(3, 6, 3), M(3, 6, 4), kAtEnd));
}
constexpr StagePath kRow6 = Row6();
constexpr StagePath kRow5 = Row5();
static_assert(PathFits(kRow6) && kRow6.Capacity() == 9 && PathFits(kRow5) && kRow5.Capacity() == 13);

constexpr MeltList kRow5JawMelt = Triangles({
    {M(1, 4, 17), M(3, 6, 5), M(3, 6, 4)},
    {M(1, 4, 17), M(3, 6, 4), M(1, 5, 17)},
});
static_assert(MeltFits(kRow5JawMelt));
}  // namespace

Bool HeadObject::CutEyeSurroundRing() {
  return CutStagePath(kEyeSurroundRing) && MeltListGroups(kEyeCornerMelt);
}

Bool HeadObject::BuildRegionGridsAndRing() { return BuildRegionGrids() && CutEyeSurroundRing(); }

// Each split's eye-opening quad takes the split's new point of row 3 as its fifth corner.
Bool HeadObject::SplitHeadRows13() {
  for (const RowSplit& split : kRows13) {
    if (!CutStagePath(split.path)) return false;
    const Int32 a = split.a, b = split.b;
    if (!QuadToPentagonAt(*this, M(0, 3, a), M(11, 2, a), M(11, 2, b), M(0, 3, b), M(0, 3, a - 1))) return false;
  }
  return CutStagePath(kJoinRow3ToJaw);
}

Bool HeadObject::SplitHeadRows56() {
  if (!CutStagePath(kRow6) || !CutStagePath(kRow5)) return false;
  if (!QuadToPentagonAt(*this, M(0, 3, 8), M(11, 2, 8), M(11, 2, 6), M(0, 3, 6), M(0, 3, 7))) return false;
  if (!MeltListGroups(kRow5JawMelt)) return false;
  return CopyPoint(M(2, 0, 0), M(0, 0, 7));
}
