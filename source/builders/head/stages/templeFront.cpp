// The temple front: two loops fill the temple-front grid M2 beside the eye surround and start the
// side face's rows 4 and 5; the triangles they leave are melted, the temple front point moves to
// its parameters and the eye surround's top row is straightened in x.
#include "gridCells.h"

namespace {
using gridcell::CellReader;
using namespace headpath;

constexpr Int32 kAxisX = 0;
constexpr Int32 kAxisY = 1;
constexpr Int32 kAxisZ = 2;

// clang-format off
// Down the temple front's column 0.
constexpr StagePath kColumn0 = Open({
    Cut(M(0, 0, 7), M(1, 5, 0), kAtStart),
    CutInto(M(0, 0, 8), M(1, 6, 0), Fraction(0.5), M(2, 1, 0)),
    CutInto(M(2, 1, 1), M(1, 7, 0), Fraction(0.5), M(2, 2, 0)),
    Cut(M(2, 1, 1), M(2, 3, 1), kAtEnd)});
// Down its column 2, which is also the side face's column 0.
constexpr StagePath kColumn2 = Open({
    Cut(M(3, 3, 1), M(0, 0, 9), kAtEnd),
    CutInto(M(3, 4, 1), M(0, 0, 8), Fraction(0.5), M(2, 1, 2), M(3, 4, 0)),
    CutInto(M(3, 5, 1), M(2, 1, 1), Fraction(0.5), M(2, 2, 2), M(3, 5, 0)),
    Cut(M(3, 6, 1), M(2, 3, 1), kAtEnd)});
// The quads beside column 1 split into triangles for the melts.
constexpr StagePath kSplitLeft = Open({Cut(M(2, 0, 1), M(2, 1, 0), kAtEnd), Cut(M(2, 1, 1), M(2, 2, 0), kAtStart)});
constexpr StagePath kSplitRight = Open({Cut(M(2, 1, 2), M(2, 0, 1), kAtStart), Cut(M(2, 2, 2), M(2, 1, 1), kAtEnd)});
constexpr StagePath kCutPaths[] = {kColumn0, kColumn2, kSplitLeft, kSplitRight};

// Each a melt of one group of two triangles.
constexpr MeltList kMelts[] = {
    Triangles({{M(2, 0, 1), M(2, 0, 0), M(2, 1, 0)}, {M(2, 0, 1), M(2, 1, 0), M(2, 1, 1)}}),
    Triangles({{M(2, 1, 1), M(2, 1, 0), M(2, 2, 0)}, {M(2, 1, 1), M(2, 2, 0), M(2, 3, 0)}}),
    Triangles({{M(2, 0, 2), M(2, 0, 1), M(2, 1, 2)}, {M(2, 1, 2), M(2, 0, 1), M(2, 1, 1)}}),
    Triangles({{M(2, 1, 2), M(2, 1, 1), M(2, 2, 2)}, {M(2, 2, 2), M(2, 1, 1), M(2, 3, 1)}}),
};

// Column 1's row 2: on the line in ZY from the cut at row 2 of column 0 toward row 2 of column 2.
constexpr StagePath kColumn1Middle = Open({
    Cut(M(2, 1, 0), M(2, 2, 0), kAtEnd),
    CutInto(M(2, 1, 1), M(2, 3, 1), PointSpec(CUTKIND_LINE_TO_POINT_ZY, M(2, 2, 2)), M(2, 2, 1)),
    Cut(M(2, 1, 2), M(2, 2, 2), kAtEnd)});
constexpr MeltList kColumn1MiddleMelt =
    Triangles({{M(2, 2, 1), M(2, 2, 0), M(2, 3, 0)}, {M(2, 2, 1), M(2, 3, 1), M(2, 2, 2)}});
// clang-format on

constexpr Bool TablesFit() {
  for (const StagePath& p : kCutPaths)
    if (!PathFits(p)) return false;
  for (const MeltList& m : kMelts)
    if (!MeltFits(m)) return false;
  return kColumn0.Capacity() == 2 && kColumn2.Capacity() == 2 && kSplitLeft.Capacity() == 0 &&
         kSplitRight.Capacity() == 0 && PathFits(kColumn1Middle) && kColumn1Middle.Capacity() == 1 &&
         MeltFits(kColumn1MiddleMelt);
}
static_assert(TablesFit());
}  // namespace

Bool HeadObject::CutTempleFront() {
  for (const StagePath& path : kCutPaths)
    if (!CutStagePath(path)) return false;
  for (const MeltList& melt : kMelts)
    if (!MeltListGroups(melt)) return false;

  // The top of column 1 slides onto the eye surround's top row; the middle of column 1 takes the
  // place it had before.
  CellReader m(*this);
  const Int32 top = m(0, 0, 8), below = m(0, 1, 8), left = m(0, 0, 7), right = m(0, 0, 9), middle = m(2, 1, 1);
  if (!m.ok()) return false;
  const Vector before = *GetPointR(top);
  if (!SlideEndToLine(below, top, left, right, SLIDE_PLANE_ZY)) return false;
  *GetPointW(middle) = before;

  if (!CutStagePath(kColumn1Middle) || !MeltListGroups(kColumn1MiddleMelt)) return false;

  const TempleParams& t = paramSet.temple;
  for (Int32 c = 0; c < 3; ++c) {
    const Int32 front = m(2, 0, c), eye = m(0, 1, 7 + c);
    if (!m.ok() || !MoveStartToCutPoint(front, eye, CutSpec{t.cmD_DefTempleFr, CUTKIND_OFFSET_Z_FROM_END}))
      return false;
  }
  const Int32 frontMiddle = m(2, 0, 1), eyeMiddle = m(0, 1, 8);
  Int32 column1[4];
  if (!m.ok() || !gridcell::ReadCells(*this, gridcell::Column(2, 0, 3, 1), column1)) return false;
  SetPointXY(frontMiddle, GetPointX(eyeMiddle) + t.cmW_DefTempleFr, GetPointY(eyeMiddle) + t.cmH_DefTempleFr);
  RemapChainCoordinate(4, column1, kAxisZ, kAxisY);

  const Int32 outer = m(0, 0, 10), outerBelow = m(0, 1, 10), inner = m(0, 0, 6);
  if (!m.ok() || !MoveStartToCutPoint(outer, outerBelow, CutSpec{GetPointX(inner), CUTKIND_ABSOLUTE_X})) return false;
  Int32 topRow[5];
  if (!gridcell::ReadCells(*this, gridcell::Row(0, 0, 6, 10), topRow)) return false;
  RemapChainCoordinate(3, topRow, kAxisY, kAxisX);
  RemapChainCoordinate(3, topRow + 2, kAxisY, kAxisX);
  return true;
}
