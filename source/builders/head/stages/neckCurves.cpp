// The neck's shape: the front, side, back and upper lines of the neck each follow three curves (a
// slide along the line by arc length, a slide up or down along the edges between lines, and a
// depth or width offset), and the nape sinks into its hollow. Only coordinates change here.
#include <iterator>

#include "neckGridIds.h"
#include "stageCut.h"

using headpath::E;
using headpath::M;
using headpath::N;
using Cell = StagePoint;
constexpr StagePoint kNone = kNoPoint;

namespace {

constexpr Int32 kMaxChain = 7;

// A chain of cells and the neighbours each point slides toward: pos for a positive offset, neg
// for a negative one.
struct ChainCells {
  Int32 n = 0;
  Cell chain[kMaxChain]{};
  Cell pos[kMaxChain]{};
  Cell neg[kMaxChain]{};
};

// The three curves of one line and the axes they work on.
struct LineCurves {
  const SplineDataEx* arc;    // slide by arc length along the line
  const SplineDataEx* along;  // slide between the lines by offsets in y
  const SplineDataEx* offset;
};

struct LineShaping {
  Bool arcNegated;
  Int32 alongAxis;  // the parameter axis of the slide between lines
  Int32 offsetFrom;
  Int32 offsetTo;
  Bool offsetNegated;
};

// The front and back lines run across x and sink in z; the side and upper lines run along z and
// move out in x.
constexpr LineShaping kAcrossX{false, neck::kAxisX, neck::kAxisX, neck::kAxisZ, true};
constexpr LineShaping kAlongZ{true, neck::kAxisZ, neck::kAxisZ, neck::kAxisX, false};

struct ChainPoints {
  Int32 chain[kMaxChain];
  Int32 pos[kMaxChain];
  Int32 neg[kMaxChain];
};

Bool Resolve(const HeadObject& head, const ChainCells& cells, ChainPoints& out) {
  return head.PointsOf(std::span<const StagePoint>(cells.chain, size_t(cells.n)), out.chain) &&
         head.NeighboursOf(std::span<const StagePoint>(cells.pos, size_t(cells.n)), out.pos) &&
         head.NeighboursOf(std::span<const StagePoint>(cells.neg, size_t(cells.n)), out.neg);
}

// The three calls of one line in order: the arc-length slide over arc, then the slide between the
// lines and the offset over along. False when a cell names no point or a slide fails.
Bool ShapeLine(HeadObject& head, const ChainCells& arc, const ChainCells& along, const LineCurves& curves,
               const LineShaping& how) {
  ChainPoints a, b;
  if (!Resolve(head, arc, a) || !Resolve(head, along, b)) return false;
  if (!head.MoveChainAlongEdgesByCurveArc(arc.n, a.chain, a.pos, a.neg, curves.arc, how.arcNegated)) return false;
  if (!head.MoveChainAlongEdgesByCurve(along.n, b.chain, b.pos, b.neg, how.alongAxis, CUTKIND_OFFSET_Y, curves.along,
                                       false))
    return false;
  head.OffsetChainByCurve(along.n, b.chain, how.offsetFrom, how.offsetTo, curves.offset, how.offsetNegated);
  return true;
}

// Cells first .. first + n - 1 of row r of a grid, made by cell (M or N); n times kNone.
using CellOf = Cell (*)(Int32 grid, Int32 r, Int32 c);
void RowRun(Cell* out, CellOf cell, Int32 grid, Int32 r, Int32 first, Int32 n) {
  for (Int32 i = 0; i < n; ++i) out[i] = cell(grid, r, first + i);
}
void NoneRun(Cell* out, Int32 n) {
  for (Int32 i = 0; i < n; ++i) out[i] = kNone;
}

// A line over columns first .. first + n - 1 of row r: pos and neg are the same columns shifted
// by one along the row (the arc-length slide) or the rows above and below (the slide between
// lines; a row below the last one is none).
ChainCells AlongRow(CellOf cell, Int32 grid, Int32 r, Int32 first, Int32 n) {
  ChainCells c;
  c.n = n;
  RowRun(c.chain, cell, grid, r, first, n);
  RowRun(c.pos, cell, grid, r, first + 1, n);
  RowRun(c.neg, cell, grid, r, first - 1, n);
  return c;
}
ChainCells AcrossRows(CellOf cell, Int32 grid, Int32 r, Int32 first, Int32 n, Int32 lastRow) {
  ChainCells c;
  c.n = n;
  RowRun(c.chain, cell, grid, r, first, n);
  RowRun(c.pos, cell, grid, r - 1, first, n);
  if (r < lastRow)
    RowRun(c.neg, cell, grid, r + 1, first, n);
  else
    NoneRun(c.neg, n);
  return c;
}

constexpr Int32 kLastRingRow = 3;  // M12's lower end

// The back of the neck, line k = 1..4 (index k - 1): the arc-length slide's chain and the chain
// of the slide between lines (whose offset follows). The lines bend from the rings of M12 into the
// nape grids at their back.
// clang-format off
constexpr ChainCells kBackArc[] = {
    {4, {M(12, 0, 11), N(1, 4, 3), N(1, 4, 2), N(1, 4, 1)},
        {N(1, 4, 3), N(1, 4, 2), N(1, 4, 1), N(1, 4, 0)},
        {kNone, M(12, 0, 11), N(1, 4, 3), N(1, 4, 2)}},
    {4, {M(12, 1, 11), M(12, 1, 12), M(12, 1, 13), M(12, 1, 14)},
        {M(12, 1, 12), M(12, 1, 13), M(12, 1, 14), M(12, 1, 15)},
        {kNone, M(12, 1, 11), M(12, 1, 12), M(12, 1, 13)}},
    {6, {M(12, 2, 11), M(12, 2, 12), M(12, 2, 13), N(2, 3, 3), N(2, 3, 2), N(2, 3, 1)},
        {M(12, 2, 12), M(12, 2, 13), N(2, 3, 3), N(2, 3, 2), N(2, 3, 1), N(2, 3, 0)},
        {kNone, M(12, 2, 11), M(12, 2, 12), M(12, 2, 13), N(2, 3, 3), N(2, 3, 2)}},
    {6, {M(12, 3, 11), M(12, 3, 12), M(12, 3, 13), N(2, 4, 3), N(2, 4, 2), N(2, 4, 1)},
        {M(12, 3, 12), M(12, 3, 13), N(2, 4, 3), N(2, 4, 2), N(2, 4, 1), N(2, 4, 0)},
        {kNone, M(12, 3, 11), M(12, 3, 12), M(12, 3, 13), N(2, 4, 3), N(2, 4, 2)}},
};
constexpr ChainCells kBackAlong[] = {
    {5, {M(12, 0, 11), N(1, 4, 3), N(1, 4, 2), N(1, 4, 1), N(1, 4, 0)},
        {M(1, 2, 16), N(1, 3, 3), N(1, 3, 2), N(1, 3, 1), N(1, 3, 0)},
        {M(12, 1, 11), M(12, 1, 12), M(12, 1, 13), M(12, 1, 14), M(12, 1, 15)}},
    {5, {M(12, 1, 11), M(12, 1, 12), M(12, 1, 13), M(12, 1, 14), M(12, 1, 15)},
        {M(12, 0, 11), M(12, 0, 12), M(12, 0, 13), M(12, 0, 14), M(12, 0, 15)},
        {M(12, 2, 11), M(12, 2, 12), M(12, 2, 13), M(12, 2, 14), N(2, 1, 0)}},
    {7, {M(12, 2, 11), M(12, 2, 12), M(12, 2, 13), N(2, 3, 3), N(2, 3, 2), N(2, 3, 1), N(2, 3, 0)},
        {M(12, 1, 11), M(12, 1, 12), M(12, 1, 13), N(2, 0, 3), N(2, 1, 2), N(2, 2, 1), N(2, 2, 0)},
        {M(12, 3, 11), M(12, 3, 12), M(12, 3, 13), N(2, 4, 3), N(2, 4, 2), N(2, 4, 1), N(2, 4, 0)}},
    {7, {M(12, 3, 11), M(12, 3, 12), M(12, 3, 13), N(2, 4, 3), N(2, 4, 2), N(2, 4, 1), N(2, 4, 0)},
        {M(12, 2, 11), M(12, 2, 12), M(12, 2, 13), N(2, 3, 3), N(2, 3, 2), N(2, 3, 1), N(2, 3, 0)},
        {kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
};
// clang-format on

// The inner cells (row, column) of a nape grid whose depths are filled between the grid's row-0
// edge and its row-3 edge.
constexpr Int32 kNapeInner[][2] = {{1, 0}, {1, 2}, {2, 0}, {2, 1}};
// The cells that sink by the five nape-hollow depths, in the depths' order.
constexpr Cell kNapeHollow[] = {N(2, 0, 0), N(2, 1, 0), N(2, 2, 0), N(2, 1, 2), N(2, 2, 1)};

}  // namespace

Bool HeadObject::ShapeFrontNeckCurves() {
  const NeckParams& p = paramSet.neck;
  for (Int32 k = 2; k <= 4; ++k) {
    const Int32 r = k - 1;
    const LineCurves curves{&p.cmFrNeckU_LXC_[k - 2], &p.cmFrNeckU_XYC_[k - 2], &p.cmFrNeckU_XZC_[k - 2]};
    if (!ShapeLine(*this, AlongRow(M, neck::kM12, r, 1, 5), AcrossRows(M, neck::kM12, r, 0, 6, kLastRingRow), curves,
                   kAcrossX))
      return false;
  }
  return true;
}

Bool HeadObject::ShapeSideNeckCurves() {
  const NeckParams& p = paramSet.neck;
  for (Int32 k = 1; k <= 4; ++k) {
    const Int32 r = k - 1;
    const LineCurves curves{&p.cmSdNeckU_LZC_[k - 1], &p.cmSdNeckU_ZYC_[k - 1], &p.cmSdNeckU_ZXC_[k - 1]};
    ChainCells along = AcrossRows(M, neck::kM12, r, 6, 5, kLastRingRow);
    // Above the top ring lies the upper neck front's row 4.
    if (r == 0) RowRun(along.pos, N, neck::kN0, 4, 2, 5);
    if (!ShapeLine(*this, AlongRow(M, neck::kM12, r, 6, 5), along, curves, kAlongZ)) return false;
  }
  return true;
}

Bool HeadObject::ShapeBackNeckCurves() {
  const NeckParams& p = paramSet.neck;
  for (Int32 k = 1; k <= 4; ++k) {
    const LineCurves curves{&p.cmBkNeckU_LXC_[k - 1], &p.cmBkNeckU_XYC_[k - 1], &p.cmBkNeckU_XZC_[k - 1]};
    if (!ShapeLine(*this, kBackArc[k - 1], kBackAlong[k - 1], curves, kAcrossX)) return false;
  }
  return true;
}

Bool HeadObject::ShapeNapeHollow() {
  for (Int32 g : {neck::kN2, neck::kN1}) {
    const Cell corners[] = {N(g, 0, 0), N(g, 0, 3), N(g, 3, 3), N(g, 3, 0)};
    Cell inner[std::size(kNapeInner)];
    for (size_t i = 0; i < std::size(kNapeInner); ++i) inner[i] = N(g, kNapeInner[i][0], kNapeInner[i][1]);
    Int32 c[std::size(corners)], points[std::size(inner)];
    if (!PointsOf(corners, c) || !PointsOf(inner, points)) return false;
    FillDepthBilinear(c[0], c[1], c[2], c[3], static_cast<Int32>(std::size(points)), points);
  }
  Int32 hollow[std::size(kNapeHollow)];
  if (!PointsOf(kNapeHollow, hollow)) return false;
  for (size_t i = 0; i < std::size(hollow); ++i) GetPointW(hollow[i])->z -= paramSet.neck.cmD_NapeHollow[i];
  return true;
}

Bool HeadObject::ShapeUpperNeckCurves() {
  const NeckParams& p = paramSet.neck;
  constexpr Int32 kLastFrontRow = 5;
  for (Int32 k = 1; k <= 5; ++k) {
    const Int32 r = k - 1;
    const LineCurves curves{&p.cmUprNeckU_LZC_[k - 1], &p.cmUprNeckU_ZYC_[k - 1], &p.cmUprNeckU_ZXC_[k - 1]};
    ChainCells along = AcrossRows(N, neck::kN0, r, 2, 5, kLastFrontRow);
    // Above the first row lies the pole.
    if (r == 0)
      for (Cell& c : along.pos) c = E;
    if (!ShapeLine(*this, AlongRow(N, neck::kN0, r, 2, 5), along, curves, kAlongZ)) return false;
  }
  return true;
}
