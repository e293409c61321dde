/*
 * Runs one head build with the default parameters and copies the builder's grids, lines and
 * landmarks into an Outcome that outlives the builder.
 */
#include "headBuildFixture.h"

GridCopy CopyGrid(const point2DMap& grid) {
  GridCopy copy;
  copy.rowCount = grid.rowCount;
  copy.rowCapacity = grid.rowCapacity;
  // Copies every row up to capacity, with all of its capacity entries, so unused slots are kept
  // too; GridCopy::At limits reads to the counts.
  for (Int32 r = 0; r < grid.rowCapacity; ++r) {
    const point1DMap& row = grid.rows[r];
    copy.rows.push_back({row.count, row.capacity, std::vector<Int32>(row.data, row.data + row.capacity)});
  }
  return copy;
}

Outcome BuildHead(Int32 limit, const std::function<void(HeadParamSet&)>& edit) {
  HeadParamSet params(1);
  params.buildStageLimit = limit;
  if (edit) edit(params);
  Outcome out;
  out.op.reset(HOST_NEW(RecordingObject));
  // Read before the builder is constructed, so tests can compare it with the flag after the build.
  out.dirtyBefore = out.op->GetDirty(DIRTYFLAGS::DATA);
  HeadObject head(out.op.get(), params);
  out.ok = head.Build();
  out.landmarks.assign(head.landmarks, head.landmarks + HeadObject::kLandmarkCount);
  out.skullRadii = head.skullRadii;
  out.baseRings = head.baseRings;
  out.effectiveVCEyeSktOu = head.paramSet.general.effectiveVCEyeSktOu;
  for (const point2DMap& grid : head.regionGrids) out.grids.push_back(CopyGrid(grid));
  for (const point2DMap& grid : head.neckGrids) out.neckGrids.push_back(CopyGrid(grid));
  for (const point1DMap& line : head.regionLines) out.regionLines.emplace_back(line.data, line.data + line.count);
  return out;
}
