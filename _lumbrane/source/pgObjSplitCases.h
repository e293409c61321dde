#pragma once
// The sixteen ways of splitting one polygon P between two crossed edges a1 -> b1 and a2 -> b2;
// part of PgObjUniteOperator. The table in splitCaseTable.cpp says, per case, which pre-tests fail
// at once, which shapes of P are searched (first found wins) and which pieces replace it.
//
// Contract of every case: a plain P keeps its index for one piece (the slot) and the other pieces
// are appended, in the table's order; a pentagon P is deleted first (renumbering the polygons after
// its own and the later n-gon records) and every piece is appended. A five-corner piece is a quad
// and a triangle melted into one n-gon. A failing search, AddPolygon or DeletePentagon fails the
// case; edits made before it stay. Invalidates polygon array pointers.
//
// Names: Start and End are cuts at a1 / b1 (first edge) or a2 / b2 (second edge), Mid an existing
// inside point m1 or m2, New an inside point at the given position that the case adds first (its
// index to the out pointer when not null) before it runs the matching Mid case.
#include "host/types.h"
#include "host/vector.h"
#include "splitCaseTable.h"

template <typename T>
class PgObjSplitCases {
 public:
  Bool SplitStartStart(Int32 a1, Int32 b1, Int32 a2, Int32 b2);
  Bool SplitStartEnd(Int32 a1, Int32 b1, Int32 a2, Int32 b2);
  Bool SplitEndStart(Int32 a1, Int32 b1, Int32 a2, Int32 b2);
  Bool SplitEndEnd(Int32 a1, Int32 b1, Int32 a2, Int32 b2);
  Bool SplitStartMid(Int32 a1, Int32 b1, Int32 a2, Int32 b2, Int32 m2);
  Bool SplitEndMid(Int32 a1, Int32 b1, Int32 a2, Int32 b2, Int32 m2);
  Bool SplitMidStart(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2);
  Bool SplitMidEnd(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2);
  Bool SplitMidMid(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2, Int32 m2);

  // Each adds its point(s) with one AddPoints; false when the host refuses (nothing added then).
  Bool SplitStartNew(Int32 a1, Int32 b1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added2);
  Bool SplitEndNew(Int32 a1, Int32 b1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added2);
  Bool SplitNewStart(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32* added1);
  Bool SplitNewEnd(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32* added1);
  Bool SplitNewMid(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, Int32 m2, Int32* added1);
  Bool SplitMidNew(Int32 a1, Int32 b1, Int32 m1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added2);
  Bool SplitNewNew(Int32 a1, Int32 b1, const Vector& cut1, Int32 a2, Int32 b2, const Vector& cut2, Int32* added1,
                   Int32* added2);

 protected:
  PgObjSplitCases() = default;
  ~PgObjSplitCases() = default;

 private:
  T& Self() { return static_cast<T&>(*this); }
  // corners holds a1, b1, a2, b2, m1, m2 (-1 where unused).
  Bool Split(SplitCut first, SplitCut second, const Int32 corners[6]);
  // Adds the New points (first: cut1, second: cut2), then splits with them as Mid points.
  Bool SplitAdding(SplitCut first, SplitCut second, Int32 corners[6], const Vector& cut1, const Vector& cut2,
                   Int32* added1, Int32* added2);
  Bool ApplyRow(const SplitRow& row, Int32 p, const Int32 corner[kSplitCornerCount]);
};
