#include "headBuildFixture.h"

std::vector<std::vector<std::vector<Int32>>> CopyGrids(const HeadObject& head) {
  std::vector<std::vector<std::vector<Int32>>> grids(HeadObject::kRegionGridCount);
  for (Int32 g = 0; g < HeadObject::kRegionGridCount; ++g) {
    const point2DMap& grid = head.regionGrids[g];
    for (Int32 r = 0; r < grid.rowCount; ++r)
      grids[static_cast<size_t>(g)].emplace_back(grid.rows[r].data, grid.rows[r].data + grid.rows[r].count);
  }
  return grids;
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
  out.grids = CopyGrids(head);
  for (const point2DMap& grid : head.neckGrids) {
    auto& rows = out.neckGrids.emplace_back();
    for (Int32 r = 0; r < grid.rowCount; ++r)
      rows.emplace_back(grid.rows[r].data, grid.rows[r].data + grid.rows[r].count);
  }
  for (const point1DMap& line : head.regionLines) out.regionLines.emplace_back(line.data, line.data + line.count);
  return out;
}
