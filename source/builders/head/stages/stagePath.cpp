// Cutting a stage's path from its table row.
#include "stagePath.h"

Bool headpath::LandmarksSet(const HeadObject& head, std::initializer_list<Int32> slots) {
  for (Int32 slot : slots)
    if (head.landmarks[slot] < 0) return false;
  return true;
}

Bool HeadObject::CutStagePath(const StagePath& path) {
  Int32 edges[2 * headpath::kMaxPathEdges];
  CutSpec specs[headpath::kMaxPathEdges];
  Int32 expected = 0;
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    const headpath::PathEdge& e = path.edges[k];
    edges[2 * k] = PointOf(e.a);
    edges[2 * k + 1] = PointOf(e.b);
    if (edges[2 * k] < 0 || edges[2 * k + 1] < 0) return false;
    specs[k] = CutSpec{e.spec.value ? e.spec.value(*this) : e.spec.constant, e.spec.kind};
    if (e.slot != headpath::kNoSlot) ++expected;
  }

  Int32 newPoints[headpath::kMaxPathEdges];
  Int32 newCount = 0;
  if (!CutAlongPath(path.edgeCount, edges, path.edgeCount, specs, expected, newPoints, &newCount, path.closed))
    return false;
  // A cut that fell on an edge end adds no point: every later slot would take a shifted index.
  if (newCount != expected) return false;
  Int32 next = 0;
  for (Int32 k = 0; k < path.edgeCount; ++k)
    if (path.edges[k].slot != headpath::kNoSlot) landmarks[path.edges[k].slot] = newPoints[next++];
  return true;
}
