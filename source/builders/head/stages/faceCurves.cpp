// The face's rows and columns bent by the upper and lower jaw's profile curves: the face rows U3 to
// U12 slide along their edges to their height curves and take their depth curves, then the upper
// face columns V1 to V5 and the lower face columns V2 to V5 slide sideways and take depth offsets.
#include <iterator>

#include "faceChains.h"

namespace {
using facechain::ChainMoves;
using facechain::ChainPoints;
using facechain::ChainRow;
using gridcell::Cells;
using gridcell::Column;
using gridcell::Join;
using gridcell::M;
using gridcell::None;
using gridcell::Row;

constexpr Int32 kAxisX = 0;
constexpr Int32 kAxisY = 1;
constexpr Int32 kAxisZ = 2;

// Face row u from 6 on: the lower face's row u - 3 and the side face's rows 1 and 2 of column
// u - 2, between the rows and columns one before and one after.
constexpr ChainRow LowerFaceRow(Int32 u) {
  return {u, Join({Row(10, u - 3, 0, 2), Column(3, 1, 2, u - 2)}), Join({Row(10, u - 4, 0, 2), Column(3, 1, 2, u - 3)}),
          Join({Row(10, u - 2, 0, 2), Column(3, 1, 2, u - 1)})};
}

// clang-format off
constexpr ChainRow kFaceRows[] = {
    {3, Cells({M(5, 3, 2), M(10, 0, 3), M(3, 0, 1), M(3, 1, 1), M(3, 2, 1)}),
        Cells({M(5, 3, 1), M(10, 0, 4), M(3, 0, 0), M(3, 1, 0), M(3, 2, 0)}),
        Cells({M(5, 3, 3), M(10, 0, 2), M(3, 0, 2), M(3, 1, 2), M(3, 2, 2)})},
    {4, Join({Row(10, 1, 0, 8), Column(3, 1, 2, 2)}),
        Cells({M(8, 0, 0), M(8, 1, 0), M(8, 2, 0), M(6, 7, 6), M(6, 7, 5), M(10, 0, 0), M(10, 0, 1), M(10, 0, 2),
               M(3, 0, 1), M(3, 1, 1), M(3, 2, 1)}),
        Cells({M(8, 0, 2), M(8, 1, 2), M(8, 2, 2), M(9, 2, 0), M(9, 3, 0), M(9, 4, 0), M(10, 2, 0), M(10, 2, 1),
               M(3, 0, 3), M(3, 1, 3), M(3, 2, 3)})},
    {5, Join({Row(10, 2, 0, 2), Column(3, 1, 2, 3)}),
        Join({Row(10, 1, 6, 8), Column(3, 1, 2, 2)}),
        Join({Row(10, 3, 0, 2), Column(3, 1, 2, 4)})},
    LowerFaceRow(6), LowerFaceRow(7), LowerFaceRow(8), LowerFaceRow(9), LowerFaceRow(10), LowerFaceRow(11),
    LowerFaceRow(12),
};
// Row U4's depth curve starts at its third point (the lower face's row 1, column 2).
constexpr Int32 kFaceRowU4DepthStart = 2;

constexpr ChainRow kUpperFaceColumns[] = {
    {1, Cells({M(10, 0, 4), M(10, 0, 3), M(10, 0, 2), M(10, 0, 1)}),
        Cells({M(3, 0, 0), M(3, 0, 1), M(10, 0, 1), M(10, 0, 2)}),
        Row(5, 3, 1, 4)},
    {2, Cells({M(10, 1, 7), M(10, 2, 1), M(10, 3, 1)}),
        Cells({M(10, 1, 8), M(10, 2, 2), M(10, 3, 2)}),
        Cells({M(10, 1, 6), M(10, 2, 0), M(10, 3, 0)})},
    {3, Row(3, 0, 0, 4), Row(3, 1, 0, 4), Cells({M(10, 0, 4), M(10, 0, 3), M(10, 1, 7), M(10, 2, 1), M(10, 3, 1)})},
    {4, Row(3, 1, 0, 4), Row(3, 2, 0, 4), Row(3, 0, 0, 4)},
    {5, Row(3, 2, 0, 4), Row(3, 3, 0, 4), Row(3, 1, 0, 4)},
};

// The lower face's columns run from the jaw's bottom (row 9, side-face column 10) up.
constexpr gridcell::CellList kLowerFaceMiddle = Column(10, 9, 3, 1);
constexpr ChainRow kLowerFaceColumns[] = {
    {2, kLowerFaceMiddle, Column(10, 9, 3, 0), Column(10, 9, 3, 2)},
    {3, Row(3, 0, 10, 4), kLowerFaceMiddle, Row(3, 1, 10, 4)},
    {4, Row(3, 1, 10, 4), Row(3, 0, 10, 4), Row(3, 2, 10, 4)},
    {5, Row(3, 2, 10, 4), Row(3, 1, 10, 4), None(7)},
};
// clang-format on
static_assert(facechain::RowsFit(kUpperFaceColumns) && facechain::RowsFit(kLowerFaceColumns));

// The face row curves: U3-U5 of the upper jaw, U6-U12 of the lower jaw.
const SplineDataEx* FaceRowHeightCurve(const HeadParamSet& p, Int32 u) {
  if (u <= 5) return &p.uJaw.cmDefFaceUXYC_[u - 3];
  if (u <= 7) return &p.lJaw.cmDefFaceUXYC_[u - 6];
  return &p.lJaw.cmDefFaceULXC_[u - 8];
}
const SplineDataEx* FaceRowDepthCurve(const HeadParamSet& p, Int32 u) {
  if (u <= 5) return &p.uJaw.cmDefFaceUXZC_[u - 3];
  if (u <= 7) return &p.lJaw.cmDefFaceUXZC_[u - 6];
  return &p.lJaw.cmDefFaceULZC_[u - 8];
}
// Rows from U8 on are parameterised by their arc length.
constexpr Bool ByArc(Int32 u) { return u >= 8; }
// U12 only takes its depth curve.
constexpr Int32 kLastFaceRow = 12;
constexpr Bool FaceRowsFit() {
  for (const ChainRow& row : kFaceRows)
    if (!facechain::RowFits(row, row.line != kLastFaceRow)) return false;
  return true;
}
static_assert(FaceRowsFit());

const SplineDataEx* UpperColumnSlide(const HeadParamSet& p, Int32 v) { return &p.uJaw.cmDefFaceVUprYXC_[v - 1]; }
const SplineDataEx* UpperColumnDepth(const HeadParamSet& p, Int32 v) { return &p.uJaw.cmDefFaceVUprYZC_[v - 1]; }
const SplineDataEx* LowerColumnSlide(const HeadParamSet& p, Int32 v) { return &p.lJaw.cmDefFaceVLPC_[v - 2]; }
const SplineDataEx* LowerColumnDepth(const HeadParamSet& p, Int32 v) { return &p.lJaw.cmDefFaceVLZC_[v - 2]; }

constexpr ChainMoves kUpperColumnMoves{.byArc = false,
                                       .axisParam = kAxisY,
                                       .kind = CUTKIND_OFFSET_X,
                                       .slideNegate = false,
                                       .slideCurve = UpperColumnSlide,
                                       .offsetAxis = kAxisZ,
                                       .offsetNegate = true,
                                       .offsetCurve = UpperColumnDepth,
                                       .lastOffsetDecides = false};
// The lower face's columns go by arc length; only the last depth offset decides the stage.
constexpr ChainMoves kLowerColumnMoves{.byArc = true,
                                       .axisParam = kAxisY,
                                       .kind = CUTKIND_OFFSET_X,
                                       .slideNegate = false,
                                       .slideCurve = LowerColumnSlide,
                                       .offsetAxis = kAxisZ,
                                       .offsetNegate = true,
                                       .offsetCurve = LowerColumnDepth,
                                       .lastOffsetDecides = true};
}  // namespace

Bool HeadObject::ShapeFaceUCurves() {
  ChainPoints p;
  Bool result = true;
  for (const ChainRow& row : kFaceRows) {
    const Int32 u = row.line;
    const Bool slides = u != kLastFaceRow;
    if (!facechain::ReadChain(*this, row, slides, p)) return false;
    if (slides) {
      const SplineDataEx* height = FaceRowHeightCurve(paramSet, u);
      const Bool slid =
          ByArc(u) ? ShapeChainAlongEdgesByCurveArc(p.n, p.chain, p.towardA, p.towardB, kAxisX, height, false)
                   : ShapeChainAlongEdgesByCurve(p.n, p.chain, p.towardA, p.towardB, kAxisX, kAxisY, height, false);
      if (!slid) return false;
    }
    const SplineDataEx* depth = FaceRowDepthCurve(paramSet, u);
    if (ByArc(u)) {
      result = ShapeChainByCurveArc(p.n, p.chain, kAxisZ, depth, true);
      if (!result) return false;
    } else {
      const Int32 first = u == 4 ? kFaceRowU4DepthStart : 0;
      ShapeChainByCurve(p.n - first, p.chain + first, kAxisX, kAxisZ, depth, true);
    }
  }
  return result;
}

Bool HeadObject::ShapeFaceVUprCurves() {
  return facechain::SlideAndOffsetChains(*this, kUpperFaceColumns, kUpperColumnMoves);
}

Bool HeadObject::ShapeFaceVLwrCurves() {
  return facechain::SlideAndOffsetChains(*this, kLowerFaceColumns, kLowerColumnMoves);
}
