// The column splits of the skull: nine meridian cuts through M1 from the middle plane round to the
// back, each closing its end at the lowest line by a quad, a pentagon or a melt.
#include <array>
#include <iterator>

#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSkullRows = 8;  // rows 0..7 above the pole row 8
constexpr Int32 kPoleRow = 8;

enum MeridianEnd : Int32 {
  kOpen = 0,           // ends at the lowest line
  kOnToPoleFromB = 1,  // a ninth edge from column b's lowest point to the pole
  kOnToPoleFromC = 2,  // a ninth edge from the pole to column c's lowest point, cut at the pole
};

// The cut of column col between columns b and c at fraction f of every row's edge.
constexpr StagePath Meridian(Int32 b, Int32 c, Float f, Int32 col, Int32 mode) {
  StagePath p;
  for (Int32 r = 0; r < kSkullRows; ++r) p.Add(CutInto(M(1, r, b), M(1, r, c), Fraction(f), M(1, r, col)));
  if (mode == kOnToPoleFromB) p.Add(Cut(M(1, kSkullRows - 1, b), M(1, kPoleRow, b), kAtEnd));
  if (mode == kOnToPoleFromC) p.Add(Cut(M(1, kPoleRow, c), M(1, kSkullRows - 1, c), kAtStart));
  return p;
}
static_assert(Meridian(5, 7, 0.5, 6, kOpen).edgeCount == 8 && Meridian(0, 2, 0.5, 1, kOnToPoleFromC).edgeCount == 9);
static_assert(PathFits(Meridian(2, 5, 0.33, 3, kOnToPoleFromB)) &&
              Meridian(2, 5, 0.33, 3, kOnToPoleFromB).Capacity() == 8);

// One meridian and how its lower end is closed: the triangle (M1[7][c], M1[8][c], M1[7][b]) becomes
// a quad, or the quad (M1[7][c], M1[7][c + 2], M1[8][c + 2], M1[7][b]) a pentagon whose new edges
// are then joined, both with the meridian's lowest point.
struct MeridianStep {
  Int32 b, c;
  Float f;
  Int32 col;
  Int32 mode;
  enum Close : Int32 { kTriangle, kPentagon } close;
};
constexpr MeridianStep kMeridians[] = {
    {5, 7, 0.5, 6, kOpen, MeridianStep::kTriangle},    {7, 9, 0.5, 8, kOpen, MeridianStep::kPentagon},
    {9, 11, 0.5, 10, kOpen, MeridianStep::kTriangle},  {11, 13, 0.5, 12, kOpen, MeridianStep::kTriangle},
    {13, 15, 0.5, 14, kOpen, MeridianStep::kPentagon}, {15, 17, 0.5, 16, kOpen, MeridianStep::kTriangle},
};
constexpr Int32 kMeridianSteps = static_cast<Int32>(std::size(kMeridians));

// Every path made while compiling: a path is a large record, too costly to build at each run.
constexpr StagePath kFirstMeridians[] = {Meridian(0, 2, 0.5, 1, kOnToPoleFromC),
                                         Meridian(2, 5, 0.33, 3, kOnToPoleFromB),
                                         Meridian(3, 5, 0.5, 4, kOnToPoleFromB)};
constexpr std::array<StagePath, kMeridianSteps> MeridianPaths() {
  std::array<StagePath, kMeridianSteps> paths{};
  for (Int32 k = 0; k < kMeridianSteps; ++k) {
    const MeridianStep& m = kMeridians[k];
    paths[k] = Meridian(m.b, m.c, m.f, m.col, m.mode);
  }
  return paths;
}
constexpr std::array<StagePath, kMeridianSteps> kMeridianPaths = MeridianPaths();
constexpr Bool MeridiansFit() {
  for (const StagePath& p : kMeridianPaths)
    if (!PathFits(p)) return false;
  return PathsFit(kFirstMeridians);
}
static_assert(MeridiansFit());

// The join that splits the pentagon of the meridian col between columns b and c: from M1[7][c]
// to the pole.
constexpr StagePath PentagonJoin(Int32 b, Int32 c, Int32 col) {
  return Open({Cut(M(1, 7, col), M(1, 7, c), kAtEnd), Cut(M(1, 7, b), M(1, 8, c), kAtEnd)});
}
static_assert(PathFits(PentagonJoin(7, 9, 8)) && PathFits(PentagonJoin(13, 15, 14)));
constexpr std::array<StagePath, kMeridianSteps> PentagonJoins() {
  std::array<StagePath, kMeridianSteps> paths{};
  for (Int32 k = 0; k < kMeridianSteps; ++k) {
    const MeridianStep& m = kMeridians[k];
    if (m.close == MeridianStep::kPentagon) paths[k] = PentagonJoin(m.b, m.c, m.col);
  }
  return paths;
}
constexpr std::array<StagePath, kMeridianSteps> kPentagonJoins = PentagonJoins();
constexpr StagePath kColumn4Join = Open({Cut(M(1, 7, 4), M(1, 7, 5), kAtEnd), Cut(M(1, 7, 4), M(1, 8, 5), kAtEnd)});
static_assert(PathFits(kColumn4Join));

// The pole fans beside columns 1 to 4 melt pair by pair into quads.
constexpr MeltList kPoleFanColumns12 = Triangles({
    {M(1, 7, 1), M(1, 7, 2), M(1, 8, 1)},
    {M(1, 7, 2), M(1, 7, 3), M(1, 8, 2)},
});
constexpr MeltList kPoleFanColumns34 = Triangles({
    {M(1, 7, 3), M(1, 7, 4), M(1, 8, 3)},
    {M(1, 7, 4), M(1, 7, 5), M(1, 8, 4)},
});
static_assert(MeltFits(kPoleFanColumns12) && MeltFits(kPoleFanColumns34));

// The two middle-plane points of rows 0 and 1 that drop by the eye surround's rise.
constexpr Int32 kDroppedRows[] = {1, 0};
}  // namespace

Bool HeadObject::SplitHeadColumns() {
  if (!CutStagePath(kFirstMeridians[0]) || !CutStagePath(kFirstMeridians[1])) return false;
  if (!MeltListGroups(kPoleFanColumns12)) return false;
  if (!CutStagePath(kFirstMeridians[2]) || !CutStagePath(kColumn4Join)) return false;
  if (!MeltListGroups(kPoleFanColumns34)) return false;

  for (Int32 k = 0; k < kMeridianSteps; ++k) {
    const MeridianStep& m = kMeridians[k];
    if (!CutStagePath(kMeridianPaths[k])) return false;
    const Int32 b = m.b, c = m.c;
    if (m.close == MeridianStep::kTriangle &&
        !TriangleToQuadAt(*this, M(1, 7, c), M(1, 8, c), M(1, 7, b), M(1, 7, m.col)))
      return false;
    if (m.close == MeridianStep::kPentagon &&
        (!QuadToPentagonAt(*this, M(1, 7, c), M(1, 7, c + 2), M(1, 8, c + 2), M(1, 7, b), M(1, 7, m.col)) ||
         !CutStagePath(kPentagonJoins[k])))
      return false;
  }

  // The middle-plane points of rows 1 and 0 drop along their edges by the eye surround's rise.
  Int32 p[2];
  if (!PointsOf({M(0, 0, 4), M(0, 0, 2)}, p)) return false;
  const Float d = GetPointY(p[0]) - GetPointY(p[1]);
  for (Int32 r : kDroppedRows) {
    Int32 e[2];
    if (!PointsOf({M(1, r, 2), M(1, r, 0)}, e)) return false;
    if (!MoveEndToCutPoint(e[0], e[1], CutSpec{d, CUTKIND_OFFSET_Y_FROM_END})) return false;
  }
  return true;
}
