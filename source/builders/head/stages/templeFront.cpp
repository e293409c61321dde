// The temple front: two loops fill the temple-front grid M2 beside the eye surround and start the
// side face's rows 4 and 5; the triangles they leave are melted, the temple front point moves to
// its parameters and the eye surround's top row is straightened in x.
#include "gridPath.h"

namespace {
using gridcell::M;
using gridpath::CellIndex;
using gridpath::Fraction;
using gridpath::kAtEnd;
using gridpath::kAtStart;
using gridpath::Open;

constexpr Int32 kAxisX = 0;
constexpr Int32 kAxisY = 1;
constexpr Int32 kAxisZ = 2;

// clang-format off
constexpr GridPath kTemplePaths[] = {
    // down the temple front's column 0
    Open(2, {{M(0, 0, 7), M(1, 5, 0), kAtStart},
             {M(0, 0, 8), M(1, 6, 0), Fraction(0.5)},
             {M(2, 1, 1), M(1, 7, 0), Fraction(0.5)},
             {M(2, 1, 1), M(2, 3, 1), kAtEnd}},
         {{0, M(2, 1, 0)}, {1, M(2, 2, 0)}}),
    // down its column 2, which starts the side face's column 0
    Open(2, {{M(3, 3, 1), M(0, 0, 9), kAtEnd},
             {M(3, 4, 1), M(0, 0, 8), Fraction(0.5)},
             {M(3, 5, 1), M(2, 1, 1), Fraction(0.5)},
             {M(3, 6, 1), M(2, 3, 1), kAtEnd}},
         {{0, M(2, 1, 2)}, {1, M(2, 2, 2)}, {0, M(3, 4, 0)}, {1, M(3, 5, 0)}}),
    // the quads beside column 1 split into triangles for the melts
    Open(0, {{M(2, 0, 1), M(2, 1, 0), kAtEnd}, {M(2, 1, 1), M(2, 2, 0), kAtStart}}),
    Open(0, {{M(2, 1, 2), M(2, 0, 1), kAtStart}, {M(2, 2, 2), M(2, 1, 1), kAtEnd}}),
};

// The middle of column 1: on the line in ZY from the cut at row 2 of column 0 toward row 2 of column 2.
constexpr GridPath kTempleMiddlePath =
    Open(1, {{M(2, 1, 0), M(2, 2, 0), kAtEnd},
             {M(2, 1, 1), M(2, 3, 1), CellIndex(CUTKIND_LINE_TO_POINT_ZY, M(2, 2, 2))},
             {M(2, 1, 2), M(2, 2, 2), kAtEnd}},
         {{0, M(2, 2, 1)}});

// Each row is one melt group of two triangles.
constexpr CellTriangle kTempleMelts[][2] = {
    {{M(2, 0, 1), M(2, 0, 0), M(2, 1, 0)}, {M(2, 0, 1), M(2, 1, 0), M(2, 1, 1)}},
    {{M(2, 1, 1), M(2, 1, 0), M(2, 2, 0)}, {M(2, 1, 1), M(2, 2, 0), M(2, 3, 0)}},
    {{M(2, 0, 2), M(2, 0, 1), M(2, 1, 2)}, {M(2, 1, 2), M(2, 0, 1), M(2, 1, 1)}},
    {{M(2, 1, 2), M(2, 1, 1), M(2, 2, 2)}, {M(2, 2, 2), M(2, 1, 1), M(2, 3, 1)}},
};
constexpr CellTriangle kTempleMiddleMelt[] = {
    {M(2, 2, 1), M(2, 2, 0), M(2, 3, 0)}, {M(2, 2, 1), M(2, 3, 1), M(2, 2, 2)},
};
// clang-format on
}  // namespace

Bool HeadObject::CutTempleFront() {
  for (const GridPath& path : kTemplePaths)
    if (!CutGridPath(path)) return false;
  for (const auto& group : kTempleMelts)
    if (!MeltCellTriangles(group)) return false;

  // The top of column 1 slides onto the eye surround's top row; the middle of column 1 takes the
  // place it had before.
  CellReader m(*this);
  const Int32 top = m(0, 0, 8), below = m(0, 1, 8), left = m(0, 0, 7), right = m(0, 0, 9), middle = m(2, 1, 1);
  if (!m.ok()) return false;
  const Vector before = *GetPointR(top);
  if (!SlideEndToLine(below, top, left, right, SLIDE_PLANE_ZY)) return false;
  *GetPointW(middle) = before;

  if (!CutGridPath(kTempleMiddlePath) || !MeltCellTriangles(kTempleMiddleMelt)) return false;

  const TempleParams& t = paramSet.temple;
  for (Int32 c = 0; c < 3; ++c) {
    const Int32 front = m(2, 0, c), eye = m(0, 1, 7 + c);
    if (!m.ok() || !MoveStartToCutPoint(front, eye, CutSpec{t.cmD_DefTempleFr, CUTKIND_OFFSET_Z_FROM_END}))
      return false;
  }
  const Int32 frontMiddle = m(2, 0, 1), eyeMiddle = m(0, 1, 8);
  Int32 column1[4];
  if (!m.ok() || !ReadCells(gridcell::Column(2, 0, 3, 1), column1)) return false;
  SetPointXY(frontMiddle, GetPointX(eyeMiddle) + t.cmW_DefTempleFr, GetPointY(eyeMiddle) + t.cmH_DefTempleFr);
  RemapChainCoordinate(4, column1, kAxisZ, kAxisY);

  const Int32 outer = m(0, 0, 10), outerBelow = m(0, 1, 10), inner = m(0, 0, 6);
  if (!m.ok() || !MoveStartToCutPoint(outer, outerBelow, CutSpec{GetPointX(inner), CUTKIND_ABSOLUTE_X})) return false;
  Int32 topRow[5];
  if (!ReadCells(gridcell::Row(0, 0, 6, 10), topRow)) return false;
  RemapChainCoordinate(3, topRow, kAxisY, kAxisX);
  RemapChainCoordinate(3, topRow + 2, kAxisY, kAxisX);
  return true;
}
