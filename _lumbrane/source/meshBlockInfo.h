#pragma once
// Where a grid builder put its points and polygons, and the ring record a builder keeps of a grid.
#include "host/types.h"

// Filled by the ring grid, pole cap and bridge operations of PgObjMeshOperator.
struct MeshBlockInfo {
  Int32 firstPoint;  // -1 when the block added no points
  Int32 pointCount;
  Int32 startPole;       // -1 without a pole before the first ring
  Int32 endPole;         // -1 without a pole after the last ring
  Int32 firstRingPoint;  // point 0 of ring 0
  Int32 ringCount;
  Int32 pointsPerRing;  // segments for a closed ring, segments + 1 for an open one
  Int32 firstPolygon;
  Int32 polygonCount;
  Int32 polygonRows;
  Int32 polygonsPerRow;  // the segment count
};

struct RingSet {
  Int32 firstRingPoint;
  Int32 ringCount;
  Int32 pointsPerRing;
  Bool closed;
  Int32 startPole;
  Int32 endPole;
};

// The rings of a block; its rings are closed exactly when it has as many points as polygons per row.
inline RingSet RingsOfBlock(const MeshBlockInfo& block) {
  return RingSet{block.firstRingPoint, block.ringCount,
                 block.pointsPerRing,  block.pointsPerRing == block.polygonsPerRow,
                 block.startPole,      block.endPole};
}
