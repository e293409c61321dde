#include "headBuildFixture.h"

namespace {
GridRows RowsOf(const point2DMap& grid) {
  GridRows rows;
  for (Int32 r = 0; r < grid.rowCount; ++r)
    rows.emplace_back(grid.rows[r].data, grid.rows[r].data + grid.rows[r].count);
  return rows;
}
}  // namespace

Int32 Outcome::Cell(const std::vector<GridRows>& grids, Int32 g, Int32 r, Int32 c) {
  if (g < 0 || static_cast<size_t>(g) >= grids.size()) return -1;
  const GridRows& rows = grids[static_cast<size_t>(g)];
  if (r < 0 || static_cast<size_t>(r) >= rows.size()) return -1;
  const std::vector<Int32>& row = rows[static_cast<size_t>(r)];
  return c >= 0 && static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : -1;
}

Outcome BuildHead(Int32 limit, const std::function<void(HeadParamSet&)>& edit) {
  HeadParamSet params(1);
  params.buildStageLimit = limit;
  if (edit) edit(params);
  Outcome out;
  out.op.reset(HOST_NEW(RecordingObject));
  out.dirtyBefore = out.op->GetDirty(DIRTYFLAGS::DATA);
  HeadObject head(out.op.get(), params);
  out.ok = head.Build();
  out.landmarks.assign(head.landmarks, head.landmarks + HeadObject::kLandmarkCount);
  out.skullRadii = head.skullRadii;
  out.baseRings = head.baseRings;
  out.effectiveVCEyeSktOu = head.paramSet.general.effectiveVCEyeSktOu;
  for (const point2DMap& grid : head.regionGrids) out.regionGrids.push_back(RowsOf(grid));
  for (const point2DMap& grid : head.neckGrids) out.neckGrids.push_back(RowsOf(grid));
  for (const point1DMap& line : head.regionLines) out.regionLines.emplace_back(line.data, line.data + line.count);
  return out;
}
