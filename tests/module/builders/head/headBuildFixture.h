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

// A region grid as the build left it: every row up to its capacity, with its count and capacity.
struct GridRowCopy {
  Int32 count = 0;
  Int32 capacity = 0;
  std::vector<Int32> entries;  // all capacity entries
};
struct GridCopy {
  Int32 rowCount = 0;
  Int32 rowCapacity = 0;
  std::vector<GridRowCopy> rows;  // all rowCapacity rows
  // Entry (r, c) inside the rows and columns in use; -1 elsewhere.
  Int32 At(Int32 r, Int32 c) const {
    if (r < 0 || r >= rowCount || c < 0 || c >= rows[static_cast<size_t>(r)].count) return -1;
    return rows[static_cast<size_t>(r)].entries[static_cast<size_t>(c)];
  }
};
GridCopy CopyGrid(const point2DMap& grid);

struct Outcome {
  std::unique_ptr<RecordingObject, RecordingDeleter> op;
  Bool ok = false;
  UInt32 dirtyBefore = 0;
  std::vector<Int32> landmarks;
  Vector skullRadii;
  RingSet baseRings{};
  Float effectiveVCEyeSktOu = 0.0;              // as the builder's record holds it after the build
  std::vector<GridCopy> grids;                  // M0..M13
  std::vector<GridCopy> neckGrids;              // N0..N2
  std::vector<std::vector<Int32>> regionLines;  // L0, L1: the entries in use

  Vector P(Int32 i) const { return op->GetPointR()[i]; }
  // The point in landmark slot.
  Vector L(Int32 slot) const { return P(landmarks[static_cast<size_t>(slot)]); }
  Int32 At(Int32 slot) const { return landmarks[static_cast<size_t>(slot)]; }
  // Point j of base ring r.
  Vector B(Int32 r, Int32 j) const { return P(baseRings.firstRingPoint + r * baseRings.pointsPerRing + j); }
  Vector Pole() const { return P(baseRings.endPole); }
  // The point in cell Mg[r][c] (-1 when unset) and its position.
  Int32 Cell(Int32 g, Int32 r, Int32 c) const { return grids[static_cast<size_t>(g)].At(r, c); }
  Vector M(Int32 g, Int32 r, Int32 c) const { return P(Cell(g, r, c)); }
  // The point in cell Ng[r][c] (-1 when unset).
  Int32 NeckCell(Int32 g, Int32 r, Int32 c) const { return neckGrids[static_cast<size_t>(g)].At(r, c); }
};

// The default parameters, edited by edit, built up to limit.
Outcome BuildHead(Int32 limit, const std::function<void(HeadParamSet&)>& edit = {});
