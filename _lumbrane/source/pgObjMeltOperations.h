#pragma once
// Melting groups of polygons into n-gons; part of PgObjUniteOperator.
//
// Each walks its list: an entry whose first field is -1 melts the polygons selected so far into one
// n-gon and clears the selection; any other entry names a polygon, which is selected. What is left
// selected after the list is melted as well. An entry whose polygon is not found returns false at
// once, leaving the polygons selected so far selected. Melts renumber polygons when a group's
// outline has 3 or 4 corners, so later entries are best found by their corners.
#include "host/types.h"

template <typename T>
class PgObjMeltOperations {
 public:
  // Entries {a, b, c, d}: the triangle (a, b, c) when d is -1 or equal to c, else the quad
  // (a, b, c, d). A failed melt returns false at once.
  Bool MeltPolygonGroups(Int32 n, const Int32 (*entries)[4]);
  // Entries are polygon indices taken as they are; a failed melt is ignored (always true).
  Bool MeltPolygonGroupsByIndex(Int32 n, const Int32* polygons);
  // Entries {a, b, c}: the triangle (a, b, c). A failed melt is ignored.
  Bool MeltTriangleGroups(Int32 n, const Int32 (*entries)[3]);

 protected:
  PgObjMeltOperations() = default;
  ~PgObjMeltOperations() = default;

 private:
  T& Self() { return static_cast<T&>(*this); }
  // The walk shared by the three; find maps an entry to a polygon index (-1: not found).
  template <typename Entry, typename Find>
  Bool MeltGroups(Int32 n, const Entry* entries, Bool failedMeltFails, Find find);
};
