// The three neck grids: N0 the upper neck front between the jaw and the neck, N1 the upper nape
// and N2 the lower nape, each created with the corner points the head already has.
#include <iterator>

#include "neckGridIds.h"
#include "stageCut.h"

using headpath::M;
using headpath::N;

namespace {

struct GridShape {
  Int32 grid;
  Int32 rows;
  Int32 rowCapacity;
  Int32 columns;
  Int32 columnCapacity;
};

// N2 has room for the row that the lower neck's cut inserts.
constexpr GridShape kShapes[] = {
    {neck::kN0, 6, 6, 8, 8},
    {neck::kN1, 5, 5, 4, 4},
    {neck::kN2, 4, 5, 4, 4},
};

// count cells copied from src on into dst on, each side stepping by its own row and column step.
struct CellRun {
  StagePoint dst;
  Int32 dstRowStep;
  StagePoint src;
  Int32 srcRowStep;
  Int32 srcColumnStep;
  Int32 count;
};

// clang-format off
constexpr CellRun kRuns[] = {
    {N(neck::kN0, 0, 0), 1, M(neck::kM3, 6, 2), 0, 1, 6},    // the jaw's lower edge
    {N(neck::kN0, 0, 7), 1, M(neck::kM1, 7, 17), -1, 0, 6},  // the head's back column, bottom up
    {N(neck::kN1, 0, 0), 0, M(neck::kM1, 0, 15), 0, 0, 1},
    {N(neck::kN1, 0, 3), 0, M(neck::kM1, 1, 15), 0, 0, 1},
    {N(neck::kN1, 3, 0), 0, M(neck::kM1, 0, 16), 0, 0, 1},
    {N(neck::kN1, 3, 3), 0, M(neck::kM1, 1, 16), 0, 0, 1},
    {N(neck::kN1, 4, 0), 0, M(neck::kM1, 0, 17), 0, 0, 1},
    {N(neck::kN1, 4, 3), 0, M(neck::kM1, 1, 17), 0, 0, 1},
    {N(neck::kN2, 3, 0), 0, M(neck::kM12, 1, 6), 0, 0, 1},   // the lower ring under the back corner
};
// clang-format on

}  // namespace

Bool HeadObject::BuildNeckGridsAndUpperFront() { return BuildNeckGrids() && CutUpperNeckFront(); }

Bool HeadObject::BuildNeckGrids() {
  for (const GridShape& s : kShapes)
    if (!neckGrids[s.grid].Init(s.rows, s.rowCapacity, s.columns, s.columnCapacity)) return false;
  for (const CellRun& run : kRuns) {
    for (Int32 k = 0; k < run.count; ++k) {
      StagePoint src = run.src;
      src.row += k * run.srcRowStep;
      src.col += k * run.srcColumnStep;
      const Int32 point = PointOf(src);
      if (point < 0) return false;
      if (!neckGrids[run.dst.grid].SetUsedEntry(run.dst.row + k * run.dstRowStep, run.dst.col, point)) return false;
    }
  }
  return true;
}
