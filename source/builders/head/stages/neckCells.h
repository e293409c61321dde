#pragma once
// Grid cells as the neck stages name them, and the open cut paths those stages gather from them.
// Mi is regionGrids[i], Ni neckGrids[i], Lk regionLines[k] and E the base grid's end pole.
#include <span>

#include "headObject.h"

namespace neck {

struct Cell {
  enum class Kind : Int32 { region, neck, line, pole, none };
  Kind kind = Kind::none;
  Int32 grid = 0;
  Int32 r = 0;
  Int32 c = 0;
};

constexpr Cell M(Int32 grid, Int32 r, Int32 c) { return {Cell::Kind::region, grid, r, c}; }
constexpr Cell N(Int32 grid, Int32 r, Int32 c) { return {Cell::Kind::neck, grid, r, c}; }
constexpr Cell Line(Int32 k, Int32 i) { return {Cell::Kind::line, k, 0, i}; }
inline constexpr Cell kE{Cell::Kind::pole, 0, 0, 0};
// No point: a chain end without a neighbour on that side.
inline constexpr Cell kNone{};

inline constexpr Int32 kM1 = 1;
inline constexpr Int32 kM3 = 3;
inline constexpr Int32 kM12 = 12;
inline constexpr Int32 kN0 = 0;
inline constexpr Int32 kN1 = 1;
inline constexpr Int32 kN2 = 2;

inline constexpr Int32 kAxisX = 0;
inline constexpr Int32 kAxisY = 1;
inline constexpr Int32 kAxisZ = 2;
// Planes of the slides.
inline constexpr Int32 kPlaneZY = 0;
inline constexpr Int32 kPlaneXY = 2;

// The point a cell names; -1 for kNone and for a cell that is unset or outside its grid.
Int32 PointOf(const HeadObject& head, Cell cell);
// Contract: out holds cells.size() entries. The points of a chain; false at the first cell that
// names no point.
Bool ChainOf(const HeadObject& head, std::span<const Cell> cells, Int32* out);
// Contract: as ChainOf. The neighbours of a chain: kNone gives -1 (no neighbour on that side), any
// other cell must name a point.
Bool NeighboursOf(const HeadObject& head, std::span<const Cell> cells, Int32* out);

constexpr CutSpec At(Float fraction) { return {fraction, CUTKIND_FRACTION}; }
// A zero distance from the end: the edge's second point, no new point.
inline constexpr CutSpec kAtEnd{0.0, CUTKIND_DISTANCE_FROM_END};
// The cut at an existing point of the edge; -1 (an unset cell) makes the path fail.
constexpr CutSpec Existing(Int32 point) { return {Float(point), CUTKIND_EXISTING_POINT}; }

// An open path of at most kMaxEdges edges, gathered edge by edge and cut at once.
class Path {
 public:
  static constexpr Int32 kMaxEdges = 16;
  // Adds edge a -> b cut by spec. An unset point (or existing point) makes Cut fail.
  void Add(Int32 a, Int32 b, const CutSpec& spec);
  // Cuts the path; true when every cut and split succeeded and exactly expected points were added
  // (listed in newPoints, which holds expected entries, in path order). A cut that snaps to an edge
  // end would shift every index after it, so any other count fails.
  Bool Cut(HeadObject& head, Int32 expected, Int32* newPoints) const;

 private:
  Int32 edges_[2 * kMaxEdges]{};
  CutSpec specs_[kMaxEdges]{};
  Int32 count_ = 0;
  Bool unset_ = false;
};

}  // namespace neck
