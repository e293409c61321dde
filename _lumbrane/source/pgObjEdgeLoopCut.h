#pragma once
// Cutting edge loops: a path crosses a strip of polygons, each crossed edge gets a cut point and
// every polygon between two consecutive crossed edges is split along the segment joining their
// cuts; part of PgObjUniteOperator.
//
// A path is nEdges edges given as point pairs (edge k runs edges[2k] -> edges[2k + 1]); all point
// the same way across the strip. Edge k takes specs[k % nSpecs]. Every point a call adds is listed
// in newPoints (capacity entries) in the order of adding, and newCount counts them; CutAlongPath and
// CutPolygonBetweenEdges start the list empty. A failure leaves the splits and points made before
// it; the points added stay listed up to newCount. Invalidates array pointers and the polygon
// indices the splits touch.
#include "cutSpec.h"
#include "host/types.h"
#include "host/vector.h"

template <typename T>
class PgObjEdgeLoopCut {
 public:
  // Cuts the path; with closed the last cut edge is also joined to edge 0. A CUTKIND_SKIP spec on a
  // middle edge leaves that edge uncut (the cut before it stands for it); a skip on the last edge
  // ends the path. False when nEdges < 2 or nSpecs < 1 (nothing done), when a cut computes nothing
  // (a skip on edge 0 or 1, two skips in a row, an unknown kind), when a skip follows an inside cut,
  // or at the first cut or split that fails.
  Bool CutAlongPath(Int32 nEdges, const Int32* edges, Int32 nSpecs, const CutSpec* specs, Int32 capacity,
                    Int32* newPoints, Int32* newCount, Bool closed);

  // One split of the polygon between edges a1 -> b1 and a2 -> b2, cut by s1 and s2 (s2 measured
  // with the first cut as reference point).
  Bool CutPolygonBetweenEdges(Int32 a1, Int32 b1, const CutSpec& s1, Int32 a2, Int32 b2, const CutSpec& s2,
                              Int32 capacity, Int32* newPoints, Int32* newCount);

  // Splits the polygon between the two edges along cut1 - cut2 by the case the positions select
  // (CUTPOS_START, CUTPOS_END, anything else inside; an inside cut with an existing point index is
  // Mid, with -1 New). A New point needs room in newPoints; without it nothing is added (false).
  // newCount grows by the points added only when the split succeeds.
  Bool SplitBetweenCuts(Int32 a1, Int32 b1, Int32 existing1, const Vector& cut1, Int32 position1, Int32 a2, Int32 b2,
                        Int32 existing2, const Vector& cut2, Int32 position2, Int32 capacity, Int32* newPoints,
                        Int32* newCount);

 protected:
  PgObjEdgeLoopCut() = default;
  ~PgObjEdgeLoopCut() = default;

 private:
  // What one cut yields for an edge: its point, its position code and, for an inside cut, the
  // index of the point that carries it (-1 while it has none).
  struct CutRecord {
    Vector point;
    Int32 position = -1;  // -1: nothing computed
    Int32 index = -1;
  };

  T& Self() { return static_cast<T&>(*this); }
  // The cut of spec on edge a -> b; false when it fails or computes nothing.
  Bool Cut(Int32 a, Int32 b, const CutSpec& spec, const Vector* ref, CutRecord& cut) const;
  // SplitBetweenCuts on two records; a New cut's record takes the index of the point added for it.
  Bool SplitRecords(Int32 a1, Int32 b1, CutRecord& cut1, Int32 a2, Int32 b2, CutRecord& cut2, Int32 capacity,
                    Int32* newPoints, Int32* newCount);
};
