#pragma once
// One head build for the stage tests: the object and the builder's tables as the build left them.
#include <functional>
#include <memory>
#include <vector>

#include "headObject.h"

// A polygon object that counts the update messages it receives.
class RecordingObject : public PolygonObject {
 public:
  Bool Message(Int32 type, void* data = nullptr) override {
    if (type == MSG_UPDATE) ++updates;
    return PolygonObject::Message(type, data);
  }
  int updates = 0;
};
struct RecordingDeleter {
  void operator()(RecordingObject* op) const { HostDelete(op); }
};

struct Outcome {
  std::unique_ptr<RecordingObject, RecordingDeleter> op;
  Bool ok = false;
  UInt32 dirtyBefore = 0;
  std::vector<Int32> landmarks;
  Vector skullRadii;
  RingSet baseRings{};
  Float effectiveVCEyeSktOu = 0.0;  // as the builder's record holds it after the build
  // The region grids M0..M13 as the build left them: rows of their entries in use.
  std::vector<std::vector<std::vector<Int32>>> grids;
  // The neck grids N0..N2 and the region lines L0, L1 likewise.
  std::vector<std::vector<std::vector<Int32>>> neckGrids;
  std::vector<std::vector<Int32>> regionLines;

  Vector P(Int32 i) const { return op->GetPointR()[i]; }
  // The point in landmark slot.
  Vector L(Int32 slot) const { return P(landmarks[static_cast<size_t>(slot)]); }
  Int32 At(Int32 slot) const { return landmarks[static_cast<size_t>(slot)]; }
  // Point j of base ring r.
  Vector B(Int32 r, Int32 j) const { return P(baseRings.firstRingPoint + r * baseRings.pointsPerRing + j); }
  Vector Pole() const { return P(baseRings.endPole); }
  // Entry (r, c) of region grid g; -1 outside the grid.
  Int32 Cell(Int32 g, Int32 r, Int32 c) const {
    const auto& grid = grids[static_cast<size_t>(g)];
    if (r < 0 || r >= static_cast<Int32>(grid.size())) return -1;
    const auto& row = grid[static_cast<size_t>(r)];
    return c >= 0 && c < static_cast<Int32>(row.size()) ? row[static_cast<size_t>(c)] : -1;
  }
  // Entry (r, c) of neck grid g; -1 outside the grid.
  Int32 NeckCell(Int32 g, Int32 r, Int32 c) const {
    const auto& grid = neckGrids[static_cast<size_t>(g)];
    if (r < 0 || r >= static_cast<Int32>(grid.size())) return -1;
    const auto& row = grid[static_cast<size_t>(r)];
    return c >= 0 && c < static_cast<Int32>(row.size()) ? row[static_cast<size_t>(c)] : -1;
  }
  // The point in entry (r, c) of region grid g.
  Vector M(Int32 g, Int32 r, Int32 c) const { return P(Cell(g, r, c)); }
};

// The region grids of head, row by row (the entries in use).
std::vector<std::vector<std::vector<Int32>>> CopyGrids(const HeadObject& head);
// The default parameters, edited by edit, built up to limit.
Outcome BuildHead(Int32 limit, const std::function<void(HeadParamSet&)>& edit = {});
