#pragma once
// The face, side-face and bottom-face chains that the last refinement stages bend by curves: each
// row is a chain of grid cells with its two neighbour arrays (the cells at the other ends of the
// edges each point may slide along) and the number of its line, which picks its curves.
#include <span>

#include "gridCells.h"

namespace facechain {

struct ChainRow {
  Int32 line;
  gridcell::CellList chain;
  gridcell::CellList towardA;  // towardHigher or towardPos
  gridcell::CellList towardB;  // towardLower or towardNeg
};

// Checked while compiling: the chain and, when they are used, its neighbour arrays fit and are as
// long as the chain.
constexpr Bool RowFits(const ChainRow& row, Bool withNeighbours) {
  if (!gridcell::ListFits(row.chain) || row.chain.count < 2) return false;
  if (!withNeighbours) return true;
  return gridcell::ListFits(row.towardA) && gridcell::ListFits(row.towardB) && row.towardA.count == row.chain.count &&
         row.towardB.count == row.chain.count;
}
constexpr Bool RowsFit(std::span<const ChainRow> rows) {
  for (const ChainRow& row : rows)
    if (!RowFits(row, true)) return false;
  return true;
}

// A row's points; the neighbour arrays only when they were read.
struct ChainPoints {
  Int32 n = 0;
  Int32 chain[gridcell::kMaxCells];
  Int32 towardA[gridcell::kMaxCells];
  Int32 towardB[gridcell::kMaxCells];
};

// Reads the row's chain, and its neighbour arrays when withNeighbours; false when a cell is unset
// or outside its grid, or a neighbour array is not as long as the chain.
Bool ReadChain(const HeadObject& head, const ChainRow& row, Bool withNeighbours, ChainPoints& out);

// The curve slot of a line.
using LineCurve = const SplineDataEx* (*)(const HeadParamSet& params, Int32 line);

// How the row stages slide their chains along edges and then offset them.
struct ChainMoves {
  Bool byArc;       // parameter: normalised arc length; else the normalised coordinate on axisParam
  Int32 axisParam;  // by coordinate: the parameter axis of the slides and offsets
  Int32 kind;       // by coordinate: the cut kind of the slides
  Bool slideNegate;
  LineCurve slideCurve;
  Int32 offsetAxis;  // the coordinate the offsets add to
  Bool offsetNegate;
  LineCurve offsetCurve;
  Bool lastOffsetDecides;  // only the last offset's result counts (an earlier failed one moves nothing)
};

// Every row slides along its edges by its slide curve, in row order; then every row is offset by
// its offset curve, in row order. False at the first unset cell or failed slide, and as the
// offsets decide.
Bool SlideAndOffsetChains(HeadObject& head, std::span<const ChainRow> rows, const ChainMoves& how);

}  // namespace facechain
