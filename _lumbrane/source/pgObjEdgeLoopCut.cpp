/*
 * Cuts a strip of polygons along a path of crossed edges: Cut asks the object's CalcCutPoint for
 * each edge's cut, SplitRecords hands two consecutive cuts to SplitBetweenCuts, and
 * SplitBetweenCuts picks one of sixteen Split methods of the object by the pair of cut kinds. The
 * records carry each cut from one split into the next, so the point added for a cut in one split
 * is named by its index in the following split instead of being added again.
 */
#include "pgObjEdgeLoopCut.h"

#include "objectEx.h"
#include "splitCaseTable.h"

namespace {
// A cut at neither end is Mid when it already has a point index and New (add) when a point must be
// made for it.
SplitCut Classify(Int32 position, Int32 existing) {
  if (position == CUTPOS_START) return SplitCut::start;
  if (position == CUTPOS_END) return SplitCut::end;
  return existing != -1 ? SplitCut::mid : SplitCut::add;
}

bool IsInside(Int32 position) { return position != CUTPOS_START && position != CUTPOS_END; }
}  // namespace

template <typename T>
Bool PgObjEdgeLoopCut<T>::Cut(Int32 a, Int32 b, const CutSpec& spec, const Vector* ref, CutRecord& cut) const {
  cut = CutRecord();
  // CalcCutPoint fills the point, the position code and the point index; ref is the previous cut's
  // point, or null for a first cut.
  if (!static_cast<const T&>(*this).CalcCutPoint(ref, a, b, spec, cut.point, &cut.position, &cut.index)) return false;
  // A call that succeeds but leaves position at -1 computed nothing, and that counts as failure.
  return cut.position != -1;
}

template <typename T>
Bool PgObjEdgeLoopCut<T>::SplitRecords(Int32 a1, Int32 b1, CutRecord& cut1, Int32 a2, Int32 b2, CutRecord& cut2,
                                       Int32 capacity, Int32* newPoints, Int32* newCount) {
  // Where this split's own new points begin in newPoints.
  const Int32 before = *newCount;
  if (!SplitBetweenCuts(a1, b1, cut1.index, cut1.point, cut1.position, a2, b2, cut2.index, cut2.point, cut2.position,
                        capacity, newPoints, newCount))
    return false;
  // The split lists the first cut's new point before the second's.
  Int32 next = before;
  // Only a New cut still has index -1 here; e.g. with newCount 2 before and both cuts New, cut1
  // takes newPoints[2] and cut2 newPoints[3], while with only cut2 New it takes newPoints[2].
  if (IsInside(cut1.position) && cut1.index == -1) cut1.index = newPoints[next++];
  if (IsInside(cut2.position) && cut2.index == -1) cut2.index = newPoints[next];
  return true;
}

template <typename T>
Bool PgObjEdgeLoopCut<T>::CutAlongPath(Int32 nEdges, const Int32* edges, Int32 nSpecs, const CutSpec* specs,
                                       Int32 capacity, Int32* newPoints, Int32* newCount, Bool closed) {
  if (nEdges < 2 || nSpecs < 1) return false;
  *newCount = 0;
  auto a = [edges](Int32 k) { return edges[2 * k]; };
  auto b = [edges](Int32 k) { return edges[2 * k + 1]; };
  // Specs repeat along the path: with three specs, edge 4 takes specs[1].
  auto spec = [specs, nSpecs](Int32 k) -> const CutSpec& { return specs[k % nSpecs]; };

  // first is kept so that a closed path can join its last cut back to edge 0.
  CutRecord first, previous;
  if (!Cut(a(0), b(0), spec(0), nullptr, first)) return false;
  if (!Cut(a(1), b(1), spec(1), &first.point, previous)) return false;
  if (!SplitRecords(a(0), b(0), first, a(1), b(1), previous, capacity, newPoints, newCount)) return false;

  Int32 previousEdge = 1;
  for (Int32 k = 2; k < nEdges; ++k) {
    // A skipped edge becomes the first edge of the next split while previous keeps the cut of the
    // edge before it; k then moves on, and a skip on the last edge ends the walk.
    if (spec(k).kind == CUTKIND_SKIP) {
      // The cut before stands at the end this edge shares; an inside cut cannot stand for it.
      if (IsInside(previous.position)) return false;
      previousEdge = k;
      if (++k == nEdges) break;
    }
    CutRecord cut;
    if (!Cut(a(k), b(k), spec(k), &previous.point, cut)) return false;
    // previous got its index in the split before, so a point added there is now classified Mid and
    // reused rather than added again.
    if (!SplitRecords(a(previousEdge), b(previousEdge), previous, a(k), b(k), cut, capacity, newPoints, newCount))
      return false;
    previousEdge = k;
    previous = cut;
  }
  // first got its index in the first split, so closing reuses its point.
  if (closed &&
      !SplitRecords(a(previousEdge), b(previousEdge), previous, a(0), b(0), first, capacity, newPoints, newCount))
    return false;
  return true;
}

template <typename T>
Bool PgObjEdgeLoopCut<T>::CutPolygonBetweenEdges(Int32 a1, Int32 b1, const CutSpec& s1, Int32 a2, Int32 b2,
                                                 const CutSpec& s2, Int32 capacity, Int32* newPoints, Int32* newCount) {
  *newCount = 0;
  CutRecord cut1, cut2;
  if (!Cut(a1, b1, s1, nullptr, cut1)) return false;
  if (!Cut(a2, b2, s2, &cut1.point, cut2)) return false;
  return SplitRecords(a1, b1, cut1, a2, b2, cut2, capacity, newPoints, newCount);
}

template <typename T>
Bool PgObjEdgeLoopCut<T>::SplitBetweenCuts(Int32 a1, Int32 b1, Int32 existing1, const Vector& cut1, Int32 position1,
                                           Int32 a2, Int32 b2, Int32 existing2, const Vector& cut2, Int32 position2,
                                           Int32 capacity, Int32* newPoints, Int32* newCount) {
  const SplitCut first = Classify(position1, existing1);
  const SplitCut second = Classify(position2, existing2);
  // Room is checked before any split is tried, and only when points are added: e.g. newCount 3,
  // capacity 4 and two New cuts would need 5 entries, so false.
  const Int32 adding = (first == SplitCut::add ? 1 : 0) + (second == SplitCut::add ? 1 : 0);
  if (adding > 0 && *newCount + adding > capacity) return false;
  // New points are written from here; SplitNewNew gets this entry and the next, the first cut's
  // point first.
  Int32* slot = newPoints + *newCount;
  T& self = Self();
  Bool ok = false;
  using enum SplitCut;
  switch (first) {
    case start:
      ok = second == start ? self.SplitStartStart(a1, b1, a2, b2)
           : second == end ? self.SplitStartEnd(a1, b1, a2, b2)
           : second == mid ? self.SplitStartMid(a1, b1, a2, b2, existing2)
                           : self.SplitStartNew(a1, b1, a2, b2, cut2, slot);
      break;
    case end:
      ok = second == start ? self.SplitEndStart(a1, b1, a2, b2)
           : second == end ? self.SplitEndEnd(a1, b1, a2, b2)
           : second == mid ? self.SplitEndMid(a1, b1, a2, b2, existing2)
                           : self.SplitEndNew(a1, b1, a2, b2, cut2, slot);
      break;
    case mid:
      ok = second == start ? self.SplitMidStart(a1, b1, existing1, a2, b2)
           : second == end ? self.SplitMidEnd(a1, b1, existing1, a2, b2)
           : second == mid ? self.SplitMidMid(a1, b1, existing1, a2, b2, existing2)
                           : self.SplitMidNew(a1, b1, existing1, a2, b2, cut2, slot);
      break;
    case add:
      ok = second == start ? self.SplitNewStart(a1, b1, cut1, a2, b2, slot)
           : second == end ? self.SplitNewEnd(a1, b1, cut1, a2, b2, slot)
           : second == mid ? self.SplitNewMid(a1, b1, cut1, a2, b2, existing2, slot)
                           : self.SplitNewNew(a1, b1, cut1, a2, b2, cut2, slot, slot + 1);
      break;
  }
  // A failed split leaves newCount as it was.
  if (ok) *newCount += adding;
  return ok;
}

template class PgObjEdgeLoopCut<PolygonObjectEx>;
