// The side face and the bottom face bent by their profile curves: the side-face columns 1 to 10
// (lines U3 to U12, rows 2 to 6) take their height and width curves over depth, then the rows 3 to
// 6 slide in depth and take width offsets, toward the back (columns 0 to 7, side-face lines V6 to
// V9) and across the bottom of the face (columns 10 down to 7, bottom-face lines V6 to V9).
#include "faceChains.h"

namespace {
using facechain::ChainMoves;
using facechain::ChainPoints;
using facechain::ChainRow;
using gridcell::Column;
using gridcell::None;
using gridcell::Row;

constexpr Int32 kAxisX = 0;
constexpr Int32 kAxisY = 1;
constexpr Int32 kAxisZ = 2;
constexpr Int32 kGrid = 3;

// One call on a side-face column, parameterised by depth: the coordinate it shapes, whether it
// slides the points along their edges or sets the coordinate, and its curve.
struct ColumnCall {
  Bool alongEdges = false;
  Int32 axisTo = -1;  // -1: no call
  const SplineDataEx* (*curve)(const HeadParamSet&, Int32 col) = nullptr;
};

const SplineDataEx* SideHeight(const HeadParamSet& p, Int32 j) { return &p.sideFace.cmDefSideFaceUZYC_[j - 1]; }
const SplineDataEx* SideWidth(const HeadParamSet& p, Int32 j) { return &p.sideFace.cmDefSideFaceUZXC_[j - 1]; }
const SplineDataEx* BottomHeight(const HeadParamSet& p, Int32 j) { return &p.btmFace.cmDefBtmFaceUZYC_[j - 8]; }
const SplineDataEx* BottomWidth(const HeadParamSet& p, Int32 j) { return &p.btmFace.cmDefBtmFaceUZXC_[j - 8]; }

struct ColumnRow {
  Int32 firstCol, lastCol;
  ColumnCall calls[2];
};
// Columns 1..10 in order; side-face lines U3-U9 are columns 1-7, bottom-face lines U10-U12 columns 8-10.
constexpr ColumnRow kColumnRows[] = {
    {1, 6, {{true, kAxisY, SideHeight}, {false, kAxisX, SideWidth}}},
    {7, 7, {{false, kAxisY, SideHeight}, {false, kAxisX, SideWidth}}},
    {8, 9, {{false, kAxisY, BottomHeight}, {true, kAxisX, BottomWidth}}},
    {10, 10, {{false, kAxisY, BottomHeight}, {}}},
};

// Column j, rows 2 to 6, between columns j - 1 (higher) and j + 1 (lower).
constexpr ChainRow SideColumn(Int32 j) {
  return {j, Column(kGrid, 2, 6, j), Column(kGrid, 2, 6, j - 1), Column(kGrid, 2, 6, j + 1)};
}

// Row r over columns from .. to, between rows r + 1 (toward positive) and r - 1; the last row has
// nothing beyond it.
constexpr Int32 kLastRow = 6;
constexpr ChainRow FaceRow(Int32 r, Int32 from, Int32 to) {
  const Int32 n = (to > from ? to - from : from - to) + 1;
  return {r + 3, Row(kGrid, r, from, to), r < kLastRow ? Row(kGrid, r + 1, from, to) : None(n),
          Row(kGrid, r - 1, from, to)};
}
constexpr ChainRow kSideRows[] = {FaceRow(3, 0, 7), FaceRow(4, 0, 7), FaceRow(5, 0, 7), FaceRow(6, 0, 7)};
constexpr ChainRow kBottomRows[] = {FaceRow(3, 10, 7), FaceRow(4, 10, 7), FaceRow(5, 10, 7), FaceRow(6, 10, 7)};
static_assert(facechain::RowsFit(kSideRows) && facechain::RowsFit(kBottomRows));

constexpr Bool ColumnsFit() {
  for (const ColumnRow& row : kColumnRows)
    for (Int32 j = row.firstCol; j <= row.lastCol; ++j) {
      Bool withNeighbours = false;
      for (const ColumnCall& call : row.calls) withNeighbours = withNeighbours || call.alongEdges;
      if (!facechain::RowFits(SideColumn(j), withNeighbours)) return false;
    }
  return true;
}

static_assert(ColumnsFit());

const SplineDataEx* SideRowDepth(const HeadParamSet& p, Int32 v) { return &p.sideFace.cmDefSideFaceVYZC_[v - 6]; }
const SplineDataEx* SideRowWidth(const HeadParamSet& p, Int32 v) { return &p.sideFace.cmDefSideFaceVYXC_[v - 6]; }
const SplineDataEx* BottomRowDepth(const HeadParamSet& p, Int32 v) { return &p.btmFace.cmDefBtmFaceVXZC_[v - 6]; }
const SplineDataEx* BottomRowHeight(const HeadParamSet& p, Int32 v) { return &p.btmFace.cmDefBtmFaceVXYC_[v - 6]; }

// Both slide in depth, negated, and then offset without negation.
constexpr ChainMoves kSideRowMoves{.byArc = false,
                                   .axisParam = kAxisY,
                                   .kind = CUTKIND_OFFSET_Z,
                                   .slideNegate = true,
                                   .slideCurve = SideRowDepth,
                                   .offsetAxis = kAxisX,
                                   .offsetNegate = false,
                                   .offsetCurve = SideRowWidth,
                                   .lastOffsetDecides = false};
constexpr ChainMoves kBottomRowMoves{.byArc = false,
                                     .axisParam = kAxisX,
                                     .kind = CUTKIND_OFFSET_Z,
                                     .slideNegate = true,
                                     .slideCurve = BottomRowDepth,
                                     .offsetAxis = kAxisY,
                                     .offsetNegate = false,
                                     .offsetCurve = BottomRowHeight,
                                     .lastOffsetDecides = false};
}  // namespace

Bool HeadObject::ShapeSideFaceUCurves() {
  ChainPoints p;
  for (const ColumnRow& row : kColumnRows) {
    for (Int32 j = row.firstCol; j <= row.lastCol; ++j) {
      const ChainRow column = SideColumn(j);
      for (const ColumnCall& call : row.calls) {
        if (call.axisTo < 0) continue;
        if (!facechain::ReadChain(*this, column, call.alongEdges, p)) return false;
        const SplineDataEx* curve = call.curve(paramSet, j);
        if (call.alongEdges) {
          if (!ShapeChainAlongEdgesByCurve(p.n, p.chain, p.towardA, p.towardB, kAxisZ, call.axisTo, curve, false))
            return false;
        } else {
          ShapeChainByCurve(p.n, p.chain, kAxisZ, call.axisTo, curve, false);
        }
      }
    }
  }
  return true;
}

Bool HeadObject::ShapeSideFaceVCurves() { return facechain::SlideAndOffsetChains(*this, kSideRows, kSideRowMoves); }

Bool HeadObject::ShapeBtmFaceVCurves() { return facechain::SlideAndOffsetChains(*this, kBottomRows, kBottomRowMoves); }
